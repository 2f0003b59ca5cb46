// Runs one program in a worker of its own, so that the page stays live while the program computes
// or waits, and so that the page can end the run at any moment by ending the worker. The page
// sends {module, files} to start it (the module compiled by the page), then {input} for each line
// handed over (or Ctrl-D) and {shown} for each piece of output it has shown; the worker answers
// with {output} for what the program writes, {waiting} each time it waits for a line, and
// {status, files} at its end, or {failure}.
import { Process } from "./wasi.js";

let current = null;

async function start(module, files) {
    current = new Process({
        files,
        output: (bytes) => postMessage({ output: bytes }, [bytes.buffer]),
        waiting: () => postMessage({ waiting: true }),
    });
    try {
        const status = await current.run(module);
        postMessage({ status, files: current.files() });
    } catch (error) {
        postMessage({ failure: String(error) });
    }
}

onmessage = ({ data }) => {
    if (data.module) {
        start(data.module, data.files);
    } else if (data.input) {
        current?.type(data.input);
    } else if (data.shown) {
        current?.shown(data.shown);
    }
};
