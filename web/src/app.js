// The page: a terminal that edits a line as a console does and hands it to the program, running
// in a worker, when Enter is pressed; the exit status at the end; for numstats, its folder.
import { Terminal } from "@xterm/xterm";
import "@xterm/xterm/css/xterm.css";
import "./style.css";

const ABOUT = {
    dailysales: "daily sales figures behind a numbered menu",
    arraymenu: "a list of integers behind a numbered menu",
    payroll: "allowance, tax and net income for each employee",
    numstats: "sum, average, maximum and minimum of the list in input.txt",
    hollowtri: "a hollow inverted triangle of asterisks",
};

const choice = document.getElementById("program");
const runButton = document.getElementById("run");
const about = document.getElementById("about");
const status = document.getElementById("status");
const folder = document.getElementById("folder");
const inputFile = document.getElementById("input-file");
const outputFile = document.getElementById("output-file");

const terminal = new Terminal({
    cols: 80,
    rows: 24,
    convertEol: true, // the programs end lines with \n alone
    cursorBlink: true,
    fontFamily: "'DejaVu Sans Mono', 'Liberation Mono', Menlo, Consolas, monospace",
    fontSize: 14,
    scrollback: 5000,
});
terminal.open(document.getElementById("terminal"));

const encoder = new TextEncoder();
let worker = null;
let line = ""; // typed since the last Enter, shown but not yet sent

function send(text) {
    worker.postMessage({ input: encoder.encode(text) });
}

// What a console in its usual line mode does with each key.
terminal.onData((data) => {
    if (worker === null || data.startsWith("\x1b")) {
        return; // no program running; arrow and function keys edit nothing here
    }
    for (const key of data) {
        if (key === "\r" || key === "\n") {
            terminal.write("\r\n");
            send(line + "\n");
            line = "";
        } else if (key === "\x7f" || key === "\b") {
            if (line !== "") {
                line = Array.from(line).slice(0, -1).join("");
                terminal.write("\b \b");
            }
        } else if (key === "\x04") {
            // Ctrl-D hands over the line as it is; on an empty line the program reads the end of
            // its input.
            send(line);
            line = "";
        } else if (key >= " ") {
            line += key;
            terminal.write(key);
        }
    }
});

function ended(text) {
    worker.terminate();
    worker = null;
    status.textContent = text;
    runButton.textContent = "Run again";
    runButton.focus();
}

function run() {
    if (worker !== null) {
        worker.terminate();
    }
    const program = choice.value;
    const numstats = program === "numstats";
    terminal.reset();
    line = "";
    status.textContent = `${program} is running.`;
    runButton.textContent = "Run again";
    folder.hidden = !numstats;
    outputFile.textContent = "";
    about.textContent = ABOUT[program];

    worker = new Worker("worker.js");
    worker.onmessage = ({ data }) => {
        if (data.output) {
            terminal.write(data.output);
        } else if (data.failure) {
            ended(`${program} could not run: ${data.failure}`);
        } else {
            // The terminal takes its writes in turn, so the status shows after the last of them.
            terminal.write("", () => {
                if (numstats) {
                    const result = data.files["output1.txt"];
                    outputFile.textContent =
                        result === undefined
                            ? "(the run left no output1.txt)"
                            : new TextDecoder().decode(result);
                }
                ended(`${program} ended with exit status ${data.status}.`);
            });
        }
    };
    const files = numstats ? { "input.txt": encoder.encode(inputFile.value) } : {};
    worker.postMessage({ program, files });
    terminal.focus();
}

// The page opens at the program its address names (index.html#payroll), or the first.
if (location.hash.slice(1) in ABOUT) {
    choice.value = location.hash.slice(1);
}
choice.addEventListener("change", () => {
    history.replaceState(null, "", `#${choice.value}`);
    run();
});
runButton.addEventListener("click", run);
run();

// The whole text of the terminal, scrollback included, each line as far as anything was written
// on it: what the browser tests compare with the expected session.
window.terminalText = () => {
    const buffer = terminal.buffer.active;
    const lines = [];
    for (let k = 0; k < buffer.length; ++k) {
        lines.push(buffer.getLine(k).translateToString(true));
    }
    while (lines.length > 0 && lines[lines.length - 1] === "") {
        lines.pop();
    }
    return lines.join("\n");
};
