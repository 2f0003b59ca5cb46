// A program run in a browser under WASI (preview 1), by @bjorn3/browser_wasi_shim: standard input
// from the page, standard output and error to it, and one folder held in memory, open to the
// program as ".". What is ours is the waiting. A read of standard input that finds no line typed
// yet suspends the program (its module transformed by binaryen's asyncify) until the page sends
// one, so that no shared memory, and so no special headers from the web server, is needed. A
// write suspends it in the same way while the page has not yet shown what came before, so that a
// program that writes without end goes at the pace of the page and the page's memory stays
// bounded.
import {
    ConsoleStdout,
    Fd,
    File,
    PreopenDirectory,
    WASI,
    wasi as WASI_TYPES,
} from "@bjorn3/browser_wasi_shim";

// How many bytes written to standard output or error may be on their way to the screen before
// the next write waits.
const OUTPUT_WINDOW = 256 * 1024;
// Writes are gathered into pieces of up to this many bytes before they go to the page, each of
// which costs a message there; the gathered writes go at once when the program waits or ends.
const OUTPUT_PIECE = 64 * 1024;
// Where the suspended program's call stack is kept while it waits: a page of memory added
// before it starts, which its own allocator then leaves alone.
const STACK_SIZE = 65536;

// Standard input: a terminal, from which one read takes what is left of one typed chunk at most.
class Keyboard extends Fd {
    constructor() {
        super();
        this.chunks = []; // typed chunks not yet read; an empty one stands for Ctrl-D
        this.chunkTaken = false; // the read under way has had its chunk
    }

    fd_fdstat_get() {
        const fdstat = new WASI_TYPES.Fdstat(WASI_TYPES.FILETYPE_CHARACTER_DEVICE, 0);
        fdstat.fs_rights_base = BigInt(WASI_TYPES.RIGHTS_FD_READ);
        return { ret: WASI_TYPES.ERRNO_SUCCESS, fdstat };
    }

    fd_read(size) {
        if (this.chunkTaken || this.chunks.length === 0) {
            return { ret: WASI_TYPES.ERRNO_SUCCESS, data: new Uint8Array(0) };
        }
        const chunk = this.chunks[0];
        const data = chunk.subarray(0, size);
        if (data.length === chunk.length) {
            this.chunks.shift();
            this.chunkTaken = true;
        } else {
            this.chunks[0] = chunk.subarray(size);
        }
        return { ret: WASI_TYPES.ERRNO_SUCCESS, data };
    }
}

// One run of one program. `files` maps a file name to its bytes, the folder the program sees
// as "."; `output(bytes)` receives what it writes to standard output and error, in order, in
// pieces, and `shown(count)` is to be called as the page shows it; `waiting()` is called each
// time the program waits for a line.
export class Process {
    constructor({ files, output, waiting }) {
        this.output = output;
        this.waiting = waiting;
        this.keyboard = new Keyboard();
        this.inputWaiter = null;
        this.gathered = []; // writes not yet sent to the page
        this.gatheredLength = 0;
        this.unshown = 0; // bytes written but not yet shown
        this.outputWaiter = null;
        this.ready = null; // while suspended, what it waits for
        this.rewinding = false;
        const screen = new ConsoleStdout((bytes) => this.write(bytes));
        this.folder = new PreopenDirectory(
            ".",
            new Map(Object.entries(files).map(([name, bytes]) => [name, new File(bytes)])),
        );
        this.wasi = new WASI([], [], [this.keyboard, screen, screen, this.folder]);
    }

    // The files in the folder, by name.
    files() {
        return Object.fromEntries(
            [...this.folder.dir.contents].map(([name, file]) => [name, file.data]),
        );
    }

    // What the page sends: a line with its newline, the text before a Ctrl-D, or, for Ctrl-D on
    // an empty line, an empty chunk, which one read takes as the end of input.
    type(bytes) {
        this.keyboard.chunks.push(bytes);
        if (this.inputWaiter) {
            const wake = this.inputWaiter;
            this.inputWaiter = null;
            wake();
        }
    }

    // The program waits until half the window is free, so that it goes on in large pieces rather
    // than a ping-pong of small ones.
    shown(count) {
        this.unshown -= count;
        if (this.outputWaiter && this.unshown <= OUTPUT_WINDOW / 2) {
            const wake = this.outputWaiter;
            this.outputWaiter = null;
            wake();
        }
    }

    write(bytes) {
        this.unshown += bytes.length;
        this.gathered.push(bytes);
        this.gatheredLength += bytes.length;
        if (this.gatheredLength >= OUTPUT_PIECE) {
            this.send();
        }
    }

    send() {
        if (this.gatheredLength > 0) {
            const piece = new Uint8Array(this.gatheredLength);
            let at = 0;
            for (const part of this.gathered) {
                piece.set(part, at);
                at += part.length;
            }
            this.gathered = [];
            this.gatheredLength = 0;
            this.output(piece);
        }
    }

    async run(module) {
        const calls = this.wasi.wasiImport;
        const instance = await WebAssembly.instantiate(module, {
            wasi_snapshot_preview1: {
                ...calls,
                fd_read: (fd, ...rest) => {
                    if (!this.resumed() && fd === 0 && this.keyboard.chunks.length === 0) {
                        this.send(); // the prompt before the word that the program waits
                        this.waiting();
                        return this.suspend((resolve) => {
                            this.inputWaiter = resolve;
                        });
                    }
                    this.keyboard.chunkTaken = false;
                    return calls.fd_read(fd, ...rest);
                },
                fd_write: (fd, ...rest) => {
                    if (!this.resumed() && fd <= 2 && this.unshown > OUTPUT_WINDOW) {
                        return this.suspend((resolve) => {
                            this.outputWaiter = resolve;
                        });
                    }
                    return calls.fd_write(fd, ...rest);
                },
            },
        });
        this.exports = instance.exports;
        const memory = instance.exports.memory;
        this.stack = memory.grow(1) * 65536;
        const words = new Int32Array(memory.buffer, this.stack, 2);
        words[0] = this.stack + 8;
        words[1] = this.stack + STACK_SIZE;
        for (;;) {
            let status;
            try {
                status = this.wasi.start(instance);
            } finally {
                this.send();
            }
            if (this.ready === null) {
                return status;
            }
            // The program waits: let it go back to where it stopped once it can go on.
            this.exports.asyncify_stop_unwind();
            await this.ready;
            this.ready = null;
            this.rewinding = true;
            this.exports.asyncify_start_rewind(this.stack);
        }
    }

    // Called by a call that cannot go on yet: the program's stack unwinds, to be rewound and the
    // call made again once `wait` has called its resolve.
    suspend(wait) {
        this.ready = new Promise(wait);
        this.exports.asyncify_start_unwind(this.stack);
        return WASI_TYPES.ERRNO_SUCCESS;
    }

    // Called first by each call that can suspend: true when it is made again after a wait.
    resumed() {
        if (!this.rewinding) {
            return false;
        }
        this.exports.asyncify_stop_rewind();
        this.rewinding = false;
        return true;
    }
}
