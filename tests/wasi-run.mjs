#!/usr/bin/env -S node --no-warnings
// tests/wasi-run.mjs PROGRAM.wasm [ARGUMENT...]: runs a WebAssembly program built by the `wasm`
// preset under Node's WASI (preview 1), on this process's standard input, output and error, with
// the working directory open to it as "." (numstats reads and writes its files there), and ends
// with the program's exit status. The program test tables start the programs through it (see
// tests/wasm.sh). Node warns on standard error that its WASI is experimental; the programs
// never write there, so the warning is kept off (--no-warnings above).
import { readFile } from "node:fs/promises";
import { basename } from "node:path";
import { WASI } from "node:wasi";

const [path, ...args] = process.argv.slice(2);
if (path === undefined) {
    process.stderr.write("usage: wasi-run.mjs PROGRAM.wasm [ARGUMENT...]\n");
    process.exit(2);
}

const wasi = new WASI({
    version: "preview1",
    args: [basename(path, ".wasm"), ...args],
    env: process.env,
    preopens: { ".": process.cwd() },
    returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(path));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
