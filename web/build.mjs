// Builds the site into build/web from the programs in build/wasm/bin (`npm run build` makes
// those first): each program transformed by binaryen's asyncify, so that its reads of standard
// input and its writes can wait for the page; the page, its worker and its service worker
// bundled with xterm.js; beside the terminal, what each manual page says about the program's
// exit statuses and Vietnamese texts. The list of programs is programs.txt. The folder is the
// whole site: any static file server can serve it as it is.
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import * as esbuild from "esbuild";

const here = dirname(fileURLToPath(import.meta.url));
const root = dirname(here);
const programs = join(root, "build", "wasm", "bin");
const transformed = join(root, "build", "wasm", "web"); // asyncify's results, kept between builds
const site = join(root, "build", "web");
const names = readFileSync(join(root, "programs.txt"), "utf8").split("\n").filter(Boolean);

for (const name of names) {
    if (!existsSync(join(programs, `${name}.wasm`))) {
        console.error(`web: ${programs}/${name}.wasm is missing: cmake --workflow --preset wasm`);
        process.exit(1);
    }
}

rmSync(site, { recursive: true, force: true });
mkdirSync(join(site, "programs"), { recursive: true });
mkdirSync(transformed, { recursive: true });

// Only the calls that can lead to a read of standard input or a write learn to suspend and
// resume. A program whose module and options are those of the last build is not transformed
// again: its key, beside the result, names both.
const ASYNCIFY = [
    "--asyncify",
    "--pass-arg=asyncify-imports@wasi_snapshot_preview1.fd_read,wasi_snapshot_preview1.fd_write",
    "-O2",
];
for (const name of names) {
    const source = join(programs, `${name}.wasm`);
    const result = join(transformed, `${name}.wasm`);
    const keyFile = join(transformed, `${name}.key`);
    const key = createHash("sha256")
        .update(readFileSync(source))
        .update(JSON.stringify(ASYNCIFY))
        .digest("hex");
    if (!existsSync(result) || !existsSync(keyFile) || readFileSync(keyFile, "utf8") !== key) {
        rmSync(keyFile, { force: true });
        try {
            execFileSync("wasm-opt", [source, ...ASYNCIFY, "-o", result]);
        } catch (error) {
            if (error.code === "ENOENT") {
                console.error("web: wasm-opt is missing: install Debian's binaryen");
                process.exit(1);
            }
            throw error;
        }
        writeFileSync(keyFile, key);
    }
    copyFileSync(result, join(site, "programs", `${name}.wasm`));
}

// The manual pages' sections as HTML: a section's paragraphs, and its tagged paragraphs (.TP)
// as a list of terms, each term in the program's own spacing.
function escape(text) {
    return text.replace(
        /[&<>"]/g,
        (c) => `&${{ "&": "amp", "<": "lt", ">": "gt", '"': "quot" }[c]};`,
    );
}

const GLYPHS = { lq: "\u201c", rq: "\u201d", em: "\u2014", en: "\u2013", aq: "'", dq: '"' };

// Text with roff's escapes and font changes, as HTML.
function inline(text) {
    let html = "";
    let font = "R";
    let previous = "R";
    const setFont = (next) => {
        if (next === "P") {
            next = previous;
        }
        previous = font;
        if (next !== font) {
            html += { B: "</b>", I: "</i>", R: "" }[font] + { B: "<b>", I: "<i>", R: "" }[next];
            font = next;
        }
    };
    for (const [token] of text.matchAll(/\\f[BIRP]|\\\(..|\\.|[^\\]+/g)) {
        if (token.startsWith("\\f")) {
            setFont(token[2]);
        } else if (token.startsWith("\\(")) {
            html += escape(GLYPHS[token.slice(2)] ?? "");
        } else if (token.startsWith("\\")) {
            html += escape(
                { " ": " ", "-": "-", e: "\\", "&": "", "~": " " }[token[1]] ?? token[1],
            );
        } else {
            html += escape(token);
        }
    }
    setFont("R");
    return html;
}

// A macro line's arguments, as roff splits them.
function argumentsOf(line) {
    return [...line.matchAll(/"((?:[^"]|"")*)"?|(\S+)/g)].map(([, quoted, plain]) =>
        quoted !== undefined ? quoted.replaceAll('""', '"') : plain,
    );
}

const FONT_MACROS = { B: "B", I: "I", BI: "BI", IB: "IB", BR: "BR", RB: "RB", IR: "IR", RI: "RI" };

// One line of roff as text with font escapes: a text line as it is, a font macro's arguments
// in their fonts (alternating, for the two-letter ones).
function roffText(line) {
    const macro = /^\.(\S+)\s*(.*)$/.exec(line);
    if (!macro) {
        return line;
    }
    const fonts = FONT_MACROS[macro[1]];
    const words = argumentsOf(macro[2]);
    if (fonts.length === 1) {
        return `\\f${fonts}${words.join(" ")}\\fR`;
    }
    return words.map((word, k) => `\\f${fonts[k % 2]}${word}`).join("") + "\\fR";
}

// The sections of a manual page, each a list of blocks: {paragraph} or {term, text, within},
// `within` the blocks indented under the term (.RS to .RE).
function sections(page) {
    const found = {};
    let blocks = null;
    let block = null;
    let termNext = false;
    const outer = [];
    for (const line of page.split("\n")) {
        const macro = /^\.(\S+)/.exec(line)?.[1];
        if (macro === "SH") {
            blocks = found[argumentsOf(line.slice(3)).join(" ")] = [];
            block = null;
        } else if (blocks === null || line.startsWith('.\\"')) {
            continue;
        } else if (macro === "TP") {
            termNext = true;
        } else if (macro === "RS") {
            outer.push(blocks);
            blocks = blocks[blocks.length - 1].within;
            block = null;
        } else if (macro === "RE") {
            blocks = outer.pop();
            block = null;
        } else if (["PP", "IP", "SS"].includes(macro)) {
            block = null;
        } else if (macro === undefined || macro in FONT_MACROS) {
            const text = roffText(line);
            if (termNext) {
                block = { term: text, text: "", within: [] };
                blocks.push(block);
                termNext = false;
            } else if (block === null) {
                block = { paragraph: text };
                blocks.push(block);
            } else if (block.term !== undefined) {
                block.text += (block.text && " ") + text;
            } else {
                block.paragraph += " " + text;
            }
        }
    }
    return found;
}

function sectionHtml(blocks) {
    let html = "";
    let inList = false;
    for (const block of blocks) {
        if (block.term !== undefined && !inList) {
            html += "<dl>";
        } else if (block.term === undefined && inList) {
            html += "</dl>";
        }
        inList = block.term !== undefined;
        html += inList
            ? `<dt><code>${inline(block.term)}</code></dt>` +
              `<dd>${inline(block.text)}${sectionHtml(block.within)}</dd>`
            : `<p>${inline(block.paragraph)}</p>`;
    }
    return html + (inList ? "</dl>" : "");
}

const buttons = [];
const abouts = [];
for (const name of names) {
    const page = sections(readFileSync(join(root, name, `${name}.1`), "utf8"));
    const summary = inline(page.NAME[0].paragraph.replace(/^.*?\\-\s*/, ""));
    buttons.push(`<button type="button" data-program="${name}">${name}</button>`);
    let about =
        `<section class="about" data-about="${name}" aria-labelledby="about-${name}" hidden>` +
        `<h2 id="about-${name}">${name}: ${summary}</h2>` +
        `<section class="statuses"><h3>Exit status</h3>${sectionHtml(page["EXIT STATUS"])}</section>`;
    if (page["VIETNAMESE TEXTS"]) {
        about += `<h3>Its Vietnamese, in English</h3>${sectionHtml(page["VIETNAMESE TEXTS"])}`;
    }
    abouts.push(about + "</section>");
}

await esbuild.build({
    entryPoints: [
        join(here, "src", "app.js"),
        join(here, "src", "worker.js"),
        join(here, "src", "sw.js"),
    ],
    outdir: site,
    bundle: true,
    minify: true,
    format: "iife",
    target: "es2022",
    logLevel: "warning",
});
writeFileSync(
    join(site, "index.html"),
    readFileSync(join(here, "src", "index.html"), "utf8")
        .replace("<!-- programs -->", buttons.join("\n"))
        .replace("<!-- about -->", abouts.join("\n")),
);
// The licences of what the bundles hold (the shim's under the MIT licence, of its two).
const LICENCES = {
    "xterm-LICENSE.txt": "@xterm/xterm/LICENSE",
    "xterm-addon-fit-LICENSE.txt": "@xterm/addon-fit/LICENSE",
    "browser_wasi_shim-LICENSE.txt": "@bjorn3/browser_wasi_shim/LICENSE-MIT",
};
for (const [name, source] of Object.entries(LICENCES)) {
    copyFileSync(join(here, "node_modules", source), join(site, name));
}
// What the service worker keeps for use without the network: the whole site.
const files = ["./", "index.html", "app.js", "app.css", "worker.js", ...Object.keys(LICENCES)];
files.push(...names.map((name) => `programs/${name}.wasm`));
const worker = readFileSync(join(site, "sw.js"), "utf8");
writeFileSync(join(site, "sw.js"), worker.replace('"@FILES@"', JSON.stringify(files).slice(1, -1)));
console.log(`web: the site is in ${site}`);
