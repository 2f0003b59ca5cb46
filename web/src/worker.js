// Runs one program in a worker, so that the page stays live while the program computes or waits.
// The page sends {program, files} to start it, then {input} for each typed line (or Ctrl-D); the
// worker answers with {output} for what the program writes, and {status, files} at its end.
import { Process } from "./wasi.js";

let current = null; // the run under way

async function start(program, files) {
    current = new Process({
        files,
        output: (bytes) => postMessage({ output: bytes }, [bytes.buffer]),
    });
    try {
        // Compiled from the bytes, not the stream, so that a host need not serve .wasm files
        // with their own media type.
        const response = await fetch(`programs/${program}.wasm`);
        if (!response.ok) {
            throw new Error(`programs/${program}.wasm: ${response.status} ${response.statusText}`);
        }
        const module = await WebAssembly.compile(await response.arrayBuffer());
        const status = await current.run(module);
        postMessage({ status, files: Object.fromEntries(current.files) });
    } catch (error) {
        postMessage({ failure: String(error) });
    }
}

onmessage = ({ data }) => {
    if (data.program) {
        start(data.program, data.files);
    } else if (data.input) {
        current?.type(data.input);
    }
};
