// The page: a terminal that edits a line as a console does and hands it to the program, running
// in a worker of its own, when Enter is pressed; Stop and Ctrl-C; the transcript to copy or
// download; the exit status at the end; for numstats, its folder. Each run has its own worker
// and its own terminal, and whatever a replaced or stopped run still had on its way is dropped.
import { FitAddon } from "@xterm/addon-fit";
import { Terminal } from "@xterm/xterm";
import "@xterm/xterm/css/xterm.css";
import "./style.css";

const SCROLLBACK = 10000; // lines the terminal keeps above its screen
const TRANSCRIPT_LIMIT = 64 * 1024 * 1024; // characters of a run kept for Copy and Download
// Output beyond which, until the program next waits for a line, the terminal's screen reader
// mode rests: it takes each character of a line in turn, and a line of millions of characters
// would stall the page. Nobody can read such a flood as it goes by; the rows are read again as
// soon as the program waits or ends.
const FLOOD = 64 * 1024;

const element = (id) => document.getElementById(id);
const programButtons = [...document.querySelectorAll("#programs button")];
const PROGRAMS = programButtons.map((button) => button.dataset.program);
const box = element("terminal");
const status = element("status");
const meaning = element("meaning");
const notice = element("notice");
const stopButton = element("stop");
const runButton = element("run");
const folder = element("folder");
const inputText = element("input-text");
const inputFromDisk = element("input-from-disk");
const outputFile = element("output-file");
const saveOutput = element("save-output");

const encoder = new TextEncoder();
const dark = matchMedia("(prefers-color-scheme: dark)");
const narrow = matchMedia("(max-width: 30rem)");
const modules = new Map(); // program -> the promise of its compiled module
let current = null; // the run on screen
let escaped = false; // Escape was the last key: Tab now leaves the terminal
let inputFile = null; // input.txt opened from the disk, as bytes
let output1 = null; // output1.txt as the last numstats run left it

function theme() {
    return dark.matches
        ? { background: "#000000", foreground: "#e8e8e8", cursor: "#e8e8e8" }
        : {
              background: "#ffffff",
              foreground: "#1a1a1a",
              cursor: "#1a1a1a",
              selectionBackground: "#b4d5fe",
          };
}

function load(program) {
    if (!modules.has(program)) {
        // Compiled from the bytes, not the stream, so that a host need not serve .wasm files
        // with their own media type.
        const module = fetch(`programs/${program}.wasm`).then(async (response) => {
            if (!response.ok) {
                throw new Error(
                    `programs/${program}.wasm: ${response.status} ${response.statusText}`,
                );
            }
            return WebAssembly.compile(await response.arrayBuffer());
        });
        module.catch(() => modules.delete(program));
        modules.set(program, module);
    }
    return modules.get(program);
}

// What the run has shown, for Copy and Download, its oldest part dropped beyond the limit.
function record(run, text) {
    run.transcript.push(text);
    run.length += text.length;
    while (run.length > TRANSCRIPT_LIMIT) {
        run.length -= run.transcript.shift().length;
        if (!run.transcriptCut) {
            run.transcriptCut = true;
            cutNotice(run);
        }
    }
}

// What Backspace erases from the transcript: its last character.
function unrecord(run) {
    while (run.transcript.at(-1) === "") {
        run.transcript.pop();
    }
    if (run.transcript.length > 0) {
        run.transcript.push(run.transcript.pop().slice(0, -1));
        run.length -= 1;
    }
}

function echo(run, text) {
    run.terminal.write(text.replaceAll("\n", "\r\n"));
    record(run, text);
}

function send(run, text) {
    run.worker?.postMessage({ input: encoder.encode(text) });
    run.handedOver = true;
}

// What a console in its usual line mode does with one key.
function press(run, key) {
    const line = run.line;
    if (key === "\r" || key === "\n") {
        echo(run, "\n");
        send(run, line.map((entry) => entry.key).join("") + "\n");
        run.line = [];
    } else if (key === "\x7f" || key === "\b") {
        const erased = line.pop();
        if (erased) {
            run.terminal.write("\b \b".repeat(erased.width));
            unrecord(run);
        }
    } else if (key === "\x04") {
        // Ctrl-D hands over the line as it is; on an empty line the program reads the end of
        // its input.
        send(run, line.map((entry) => entry.key).join(""));
        run.line = [];
    } else if (key === "\t") {
        // A tab moves to the next tab stop; how far it went is read once the terminal has
        // taken it, for Backspace to know how far to go back.
        const entry = { key, width: 1 };
        let before = 0;
        run.terminal.write("", () => {
            before = run.terminal.buffer.active.cursorX;
        });
        run.terminal.write("\t", () => {
            entry.width = Math.max(1, run.terminal.buffer.active.cursorX - before);
        });
        record(run, "\t");
        line.push(entry);
    } else if (key >= " ") {
        echo(run, key);
        line.push({ key, width: 1 });
    }
}

// Takes the keys typed or pasted so far, one at a time, until a line is handed over; the rest
// wait until the program asks for its next line, so that each shows as the program takes it.
function feed(run) {
    while (run.keys.length > 0 && !run.handedOver) {
        press(run, run.keys.shift());
    }
}

function typed(run, data) {
    if (run !== current || run.ended) {
        return; // the run has ended: keys do nothing until the next one
    }
    if (data === "\x03") {
        stop(run, "^C\n");
    } else if (!data.startsWith("\x1b")) {
        // Arrow and function keys edit nothing here.
        run.keys.push(...data);
        feed(run);
    }
}

function copyText(text) {
    navigator.clipboard.writeText(text).then(
        () => {
            notice.textContent = "Copied.";
        },
        () => {
            notice.textContent = "The browser refused to copy: select the text and use its menu.";
        },
    );
}

// The keys the page takes before the terminal: the way out of the terminal, copy and paste.
function key(run, event) {
    if (event.type !== "keydown" || ["Shift", "Control", "Alt", "Meta"].includes(event.key)) {
        return true;
    }
    const wasEscaped = escaped;
    escaped = event.key === "Escape";
    if (escaped || (wasEscaped && event.key === "Tab")) {
        return false; // Tab now moves the focus on, as anywhere on the page
    }
    if (!event.ctrlKey || event.altKey || event.metaKey) {
        return true;
    }
    const letter = event.code;
    if (letter === "KeyC" && (event.shiftKey || run.terminal.hasSelection())) {
        if (run.terminal.hasSelection()) {
            copyText(run.terminal.getSelection());
        }
        event.preventDefault();
        return false;
    }
    // Left to the browser, which pastes into the terminal.
    return letter !== "KeyV";
}

function readable(run) {
    run.flood = 0;
    run.terminal.options.screenReaderMode = true;
}

function showEnd(run, text, explanation = "") {
    readable(run);
    run.ended = true;
    run.worker?.terminate();
    run.worker = null;
    status.textContent = text;
    meaning.textContent = explanation;
    stopButton.disabled = true;
    runButton.disabled = false;
}

function stop(run, shown = "") {
    if (run !== current || run.ended) {
        return;
    }
    echo(run, shown);
    showEnd(run, `${run.program} was stopped.`);
}

function ended(run, { status: exitStatus, files }) {
    let explanation = "";
    // What the manual page says the status means, beside the terminal, in a few words here.
    const term = [
        ...document.querySelectorAll(`[data-about="${run.program}"] .statuses > dl > dt`),
    ].find((dt) => dt.textContent === String(exitStatus));
    if (exitStatus !== 0 && term) {
        const said = term.nextElementSibling.cloneNode(true);
        const cases = said.querySelector("dl");
        cases?.remove();
        explanation = `Exit status ${exitStatus}: ${said.textContent}`;
        // Where the page lists the cases by the line the program writes, the one it wrote.
        const lastLine = transcript().trimEnd().split("\n").pop();
        const written = [...(cases?.querySelectorAll("dt") ?? [])].find(
            (dt) => dt.textContent === lastLine,
        );
        if (written) {
            explanation = `Exit status ${exitStatus}: ${written.nextElementSibling.textContent}`;
        } else if (cases) {
            explanation += " (the cases are listed under Exit status)";
        }
    }
    if (run.program === "numstats") {
        output1 = files["output1.txt"] ?? null;
        outputFile.textContent =
            output1 === null ? "(the run left no output1.txt)" : new TextDecoder().decode(output1);
        saveOutput.disabled = output1 === null;
    }
    showEnd(run, `${run.program} ended with exit status ${exitStatus}.`, explanation);
}

function handle(run, data) {
    if (data.output) {
        const bytes = data.output;
        run.terminal.write(bytes, () => {
            if (run === current && !run.ended) {
                run.worker.postMessage({ shown: bytes.length });
                const buffer = run.terminal.buffer.normal;
                if (!run.terminalCut && buffer.length >= SCROLLBACK + run.terminal.rows) {
                    run.terminalCut = true;
                    cutNotice(run);
                }
            }
        });
        record(run, run.decoder.decode(bytes, { stream: true }));
        run.flood += bytes.length;
        if (run.flood > FLOOD) {
            run.terminal.options.screenReaderMode = false;
        }
    } else if (data.waiting) {
        readable(run);
        run.handedOver = false;
        feed(run);
    } else if (data.failure) {
        showEnd(run, `${run.program} could not run: ${data.failure}`);
    } else {
        // The terminal takes its writes in turn, so the status shows after the last of them.
        run.terminal.write("", () => {
            if (run === current && !run.ended) {
                ended(run, data);
            }
        });
    }
}

function cutNotice(run) {
    if (run !== current || !run.terminalCut) {
        return;
    }
    notice.textContent =
        `The terminal keeps the last ${SCROLLBACK} lines: the top of this run has scrolled out ` +
        (run.transcriptCut
            ? "of it, and Download has only the last 64 MB of the run."
            : "of it. Download has the whole transcript.");
}

function transcript() {
    return current ? current.transcript.join("") : "";
}

async function start(program) {
    if (current) {
        current.ended = true;
        current.worker?.terminate();
        current.terminal.dispose();
    }
    const terminal = new Terminal({
        convertEol: true, // the programs end lines with \n alone
        cursorBlink: true,
        fontFamily: "'DejaVu Sans Mono', 'Liberation Mono', Menlo, Consolas, monospace",
        fontSize: narrow.matches ? 12 : 14, // on a phone, room for the menus' longest lines
        scrollback: SCROLLBACK,
        screenReaderMode: true,
        theme: theme(),
    });
    const run = {
        program,
        terminal,
        fit: new FitAddon(),
        worker: null,
        decoder: new TextDecoder(),
        transcript: [],
        length: 0,
        line: [], // the keys typed since the last Enter, shown but not handed over
        keys: [], // the keys typed or pasted but not yet taken
        handedOver: false, // a line went to the program, which has not asked for another
        flood: 0, // bytes written since the program last waited for a line
        ended: false,
    };
    current = run;
    terminal.loadAddon(run.fit);
    terminal.open(box);
    run.fit.fit();
    terminal.onData((data) => typed(run, data));
    terminal.attachCustomKeyEventHandler((event) => key(run, event));

    if (location.hash !== `#${program}`) {
        history.replaceState(null, "", `#${program}`);
    }
    document.title = `${program}: Five console programs`;
    for (const button of programButtons) {
        button.setAttribute("aria-pressed", String(button.dataset.program === program));
    }
    for (const about of document.querySelectorAll("[data-about]")) {
        about.hidden = about.dataset.about !== program;
    }
    folder.hidden = program !== "numstats";
    status.textContent = `${program} is running.`;
    meaning.textContent = "";
    notice.textContent = "";
    stopButton.disabled = false;
    runButton.disabled = false;
    terminal.focus();

    let files = {};
    if (program === "numstats") {
        files = { "input.txt": inputFile ?? encoder.encode(inputText.value) };
        outputFile.textContent = "";
        saveOutput.disabled = true;
    }
    let module;
    try {
        module = await load(program);
    } catch (error) {
        if (run === current) {
            showEnd(run, `${program} could not run: ${error}`);
        }
        return;
    }
    if (run !== current || run.ended) {
        return; // replaced or stopped while its module loaded
    }
    run.worker = new Worker("worker.js");
    run.worker.onmessage = ({ data }) => {
        if (run === current && !run.ended) {
            handle(run, data);
        }
    };
    run.worker.onerror = (event) => {
        if (run === current && !run.ended) {
            showEnd(run, `${program} could not run: ${event.message}`);
        }
    };
    run.worker.postMessage({ module, files });
}

function download(name, parts) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob(parts, { type: "text/plain" }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// The program the address names (index.html#payroll), or the first; only the programs' own
// names count.
function named() {
    const name = decodeURIComponent(location.hash.slice(1));
    return PROGRAMS.includes(name) ? name : PROGRAMS[0];
}

if (location.protocol === "file:") {
    // A page opened from a file may not start the worker that runs a program.
    status.textContent =
        "This page must be served over HTTP to run the programs. From the repository, after " +
        "the build: python3 -m http.server --bind 127.0.0.1 --directory build/web 8000, then " +
        "open http://127.0.0.1:8000/";
    for (const button of [...programButtons, stopButton, runButton]) {
        button.disabled = true;
    }
} else {
    for (const button of programButtons) {
        button.addEventListener("click", () => start(button.dataset.program));
    }
    stopButton.addEventListener("click", () => stop(current));
    runButton.addEventListener("click", () => start(current.program));
    element("copy").addEventListener("click", () => copyText(transcript()));
    element("download").addEventListener("click", () =>
        download(`${current.program}.txt`, current.transcript),
    );
    saveOutput.addEventListener("click", () => download("output1.txt", [output1]));
    element("open-input").addEventListener("change", async ({ target }) => {
        const [file] = target.files;
        if (file) {
            inputFile = new Uint8Array(await file.arrayBuffer());
            inputText.hidden = true;
            inputFromDisk.hidden = false;
            inputFromDisk.firstElementChild.textContent = `input.txt is ${file.name} (${file.size} bytes). `;
        }
    });
    element("type-input").addEventListener("click", () => {
        inputFile = null;
        inputText.hidden = false;
        inputFromDisk.hidden = true;
        element("open-input").value = "";
        inputText.focus();
    });
    addEventListener("hashchange", () => start(named()));
    new ResizeObserver(() => current?.fit.fit()).observe(box);
    dark.addEventListener("change", () => {
        if (current) {
            current.terminal.options.theme = theme();
        }
    });
    // Without the service worker the page works as well, only not offline.
    navigator.serviceWorker?.register("sw.js").catch(() => {});
    start(named());
}

// For the browser tests: the whole text of the terminal, scrollback included, down to the
// cursor's row (the programs write nowhere below it), each line as far as anything was written
// on it, a line wrapped at the terminal's width joined up again.
window.terminalText = () => {
    const buffer = current?.terminal.buffer.active;
    const last = buffer ? buffer.baseY + buffer.cursorY : -1;
    const lines = [];
    for (let k = 0; k <= last; ++k) {
        const line = buffer.getLine(k);
        const text = line.translateToString(k === last || !buffer.getLine(k + 1).isWrapped);
        if (line.isWrapped && lines.length > 0) {
            lines[lines.length - 1] += text;
        } else {
            lines.push(text);
        }
    }
    while (lines.length > 0 && lines[lines.length - 1] === "") {
        lines.pop();
    }
    return lines.join("\n");
};
// For the browser tests: how many rows the terminal shows, to find a row on the screen.
window.terminalRows = () => current?.terminal.rows;
