// Builds the site into build/web from the programs in build/wasm/bin (`npm run build` makes
// those first): each program transformed by binaryen's asyncify, so that its reads of standard
// input can wait for the page; the page and its worker bundled with xterm.js; nothing else.
// The folder is the whole site: any static file server can serve it as it is.
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, rmSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import * as esbuild from "esbuild";

const here = dirname(fileURLToPath(import.meta.url));
const root = dirname(here);
const programs = join(root, "build", "wasm", "bin");
const site = join(root, "build", "web");
const names = ["dailysales", "arraymenu", "payroll", "numstats", "hollowtri"];

for (const name of names) {
    if (!existsSync(join(programs, `${name}.wasm`))) {
        console.error(`web: ${programs}/${name}.wasm is missing: cmake --workflow --preset wasm`);
        process.exit(1);
    }
}

rmSync(site, { recursive: true, force: true });
mkdirSync(join(site, "programs"), { recursive: true });

// Only the calls that can lead to a read of standard input learn to suspend and resume.
for (const name of names) {
    try {
        execFileSync("wasm-opt", [
            join(programs, `${name}.wasm`),
            "--asyncify",
            "--pass-arg=asyncify-imports@wasi_snapshot_preview1.fd_read",
            "-O2",
            "-o",
            join(site, "programs", `${name}.wasm`),
        ]);
    } catch (error) {
        if (error.code === "ENOENT") {
            console.error("web: wasm-opt is missing: install Debian's binaryen");
            process.exit(1);
        }
        throw error;
    }
}

await esbuild.build({
    entryPoints: [join(here, "src", "app.js"), join(here, "src", "worker.js")],
    outdir: site,
    bundle: true,
    minify: true,
    format: "iife",
    target: "es2022",
    logLevel: "warning",
});
copyFileSync(join(here, "src", "index.html"), join(site, "index.html"));
copyFileSync(
    join(here, "node_modules", "@xterm", "xterm", "LICENSE"),
    join(site, "xterm-LICENSE.txt"),
);
console.log(`web: the site is in ${site}`);
