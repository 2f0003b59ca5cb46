// The part of WASI (preview 1) that the programs call, for a program run in a browser: standard
// input from the page, standard output and error to it, and one folder held in memory, open to
// the program as ".". A read of standard input that finds no line typed yet suspends the program
// (its module transformed by binaryen's asyncify) until the page sends one, so that no shared
// memory, and so no special headers from the web server, is needed. A write suspends it in the
// same way while the page has not yet shown what came before, so that a program that writes
// without end goes at the pace of the page and the page's memory stays bounded.

const SUCCESS = 0;
const BADF = 8;
const EXIST = 20;
const INVAL = 28;
const ISDIR = 31;
const NOENT = 44;
const NOTDIR = 54;
const SPIPE = 70;

const CHARACTER_DEVICE = 2;
const DIRECTORY = 3;
const REGULAR_FILE = 4;

const RIGHTS_ALL = 0x1fffffffn;
const RIGHTS_SEEK_AND_TELL = (1n << 2n) | (1n << 5n);

const OFLAGS_CREAT = 1;
const OFLAGS_DIRECTORY = 2;
const OFLAGS_EXCL = 4;
const OFLAGS_TRUNC = 8;

const FOLDER_FD = 3;
// How many bytes written to standard output or error may be on their way to the screen before
// the next write waits.
const OUTPUT_WINDOW = 256 * 1024;
// Writes are gathered into pieces of up to this many bytes before they go to the page, each of
// which costs a message there; the gathered writes go at once when the program waits or ends.
const OUTPUT_PIECE = 64 * 1024;
// Where the suspended program's call stack is kept while it waits: a page of memory added
// before it starts, which its own allocator then leaves alone.
const STACK_SIZE = 65536;

export class ExitStatus {
    constructor(status) {
        this.status = status;
    }
}

// One run of one program. `files` maps a file name to its bytes, the folder the program sees
// as "."; `output(bytes)` receives what it writes to standard output and error, in order, in
// pieces, and
// `shown(count)` is to be called as the page shows it; `waiting()` is called each time the
// program waits for a line.
export class Process {
    constructor({ files, output, waiting }) {
        this.files = new Map(Object.entries(files));
        this.output = output;
        this.waiting = waiting;
        this.input = []; // typed chunks not yet read; an empty one stands for Ctrl-D
        this.inputWaiter = null;
        this.gathered = []; // writes not yet sent to the page
        this.gatheredLength = 0;
        this.unshown = 0; // bytes written but not yet shown
        this.outputWaiter = null;
        this.openFiles = new Map(); // fd -> { name, position }
        this.nextFd = FOLDER_FD + 1;
        this.ready = null; // while suspended, what it waits for
        this.rewinding = false;
    }

    // What the page sends: a line with its newline, the text before a Ctrl-D, or, for Ctrl-D on
    // an empty line, an empty chunk, which one read takes as the end of input.
    type(bytes) {
        this.input.push(bytes);
        if (this.inputWaiter) {
            const wake = this.inputWaiter;
            this.inputWaiter = null;
            wake();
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

    async run(module) {
        const instance = await WebAssembly.instantiate(module, {
            wasi_snapshot_preview1: this.imports(),
        });
        this.exports = instance.exports;
        this.memory = instance.exports.memory;
        const stackStart = this.memory.grow(1) * 65536;
        this.stack = stackStart;
        const words = new Int32Array(this.memory.buffer, stackStart, 2);
        words[0] = stackStart + 8;
        words[1] = stackStart + STACK_SIZE;
        for (;;) {
            try {
                this.exports._start();
            } catch (error) {
                this.send();
                if (error instanceof ExitStatus) {
                    return error.status;
                }
                throw error;
            }
            this.send();
            if (this.ready === null) {
                return 0;
            }
            // The program waits: let it go back to where it stopped once it can go on.
            this.exports.asyncify_stop_unwind();
            await this.ready;
            this.ready = null;
            this.rewinding = true;
            this.exports.asyncify_start_rewind(this.stack);
        }
    }

    view() {
        return new DataView(this.memory.buffer);
    }

    bytes(address, length) {
        return new Uint8Array(this.memory.buffer, address, length);
    }

    // The buffers of an iovec list, as [address, length] pairs.
    buffers(iovs, count) {
        const view = this.view();
        const list = [];
        for (let k = 0; k < count; ++k) {
            list.push([view.getUint32(iovs + 8 * k, true), view.getUint32(iovs + 8 * k + 4, true)]);
        }
        return list;
    }

    // Called by an import that cannot go on yet: the program's stack unwinds, to be rewound and
    // the import called again once `ready` has resolved.
    suspend(ready) {
        this.ready = ready;
        this.exports.asyncify_start_unwind(this.stack);
        return SUCCESS;
    }

    // Called first by each import that can suspend: true when it is called again after a wait.
    resumed() {
        if (!this.rewinding) {
            return false;
        }
        this.exports.asyncify_stop_rewind();
        this.rewinding = false;
        return true;
    }

    readInput(iovs, count, readPointer) {
        if (!this.resumed() && this.input.length === 0) {
            this.send(); // the prompt before the word that the program waits
            this.waiting();
            return this.suspend(
                new Promise((resolve) => {
                    this.inputWaiter = resolve;
                }),
            );
        }
        // As a terminal does, one read takes from one typed chunk only.
        const chunk = this.input[0];
        let taken = 0;
        for (const [address, length] of this.buffers(iovs, count)) {
            const piece = chunk.subarray(taken, taken + length);
            this.bytes(address, piece.length).set(piece);
            taken += piece.length;
            if (taken === chunk.length) {
                break;
            }
        }
        if (taken === chunk.length) {
            this.input.shift();
        } else {
            this.input[0] = chunk.subarray(taken);
        }
        this.view().setUint32(readPointer, taken, true);
        return SUCCESS;
    }

    imports() {
        return {
            environ_get: () => SUCCESS,
            environ_sizes_get: (countPointer, sizePointer) => {
                this.view().setUint32(countPointer, 0, true);
                this.view().setUint32(sizePointer, 0, true);
                return SUCCESS;
            },
            proc_exit: (status) => {
                throw new ExitStatus(status);
            },
            fd_read: (fd, iovs, count, readPointer) => {
                if (fd === 0) {
                    return this.readInput(iovs, count, readPointer);
                }
                const open = this.openFiles.get(fd);
                if (!open) {
                    return fd === FOLDER_FD ? ISDIR : BADF;
                }
                const data = this.files.get(open.name);
                let taken = 0;
                for (const [address, length] of this.buffers(iovs, count)) {
                    const piece = data.subarray(open.position, open.position + length);
                    this.bytes(address, piece.length).set(piece);
                    open.position += piece.length;
                    taken += piece.length;
                }
                this.view().setUint32(readPointer, taken, true);
                return SUCCESS;
            },
            fd_write: (fd, iovs, count, writtenPointer) => {
                if (!this.resumed() && (fd === 1 || fd === 2) && this.unshown > OUTPUT_WINDOW) {
                    return this.suspend(
                        new Promise((resolve) => {
                            this.outputWaiter = resolve;
                        }),
                    );
                }
                const parts = this.buffers(iovs, count).map(([address, length]) =>
                    this.bytes(address, length).slice(),
                );
                const length = parts.reduce((sum, part) => sum + part.length, 0);
                if (fd === 1 || fd === 2) {
                    this.unshown += length;
                    this.gathered.push(...parts);
                    this.gatheredLength += length;
                    if (this.gatheredLength >= OUTPUT_PIECE) {
                        this.send();
                    }
                } else {
                    const open = this.openFiles.get(fd);
                    if (!open) {
                        return fd === FOLDER_FD ? ISDIR : BADF;
                    }
                    const old = this.files.get(open.name);
                    const data = new Uint8Array(Math.max(old.length, open.position + length));
                    data.set(old);
                    for (const part of parts) {
                        data.set(part, open.position);
                        open.position += part.length;
                    }
                    this.files.set(open.name, data);
                }
                this.view().setUint32(writtenPointer, length, true);
                return SUCCESS;
            },
            fd_seek: (fd, offset, whence, positionPointer) => {
                const open = this.openFiles.get(fd);
                if (!open) {
                    return fd <= FOLDER_FD ? SPIPE : BADF;
                }
                const bases = [0, open.position, this.files.get(open.name).length];
                if (whence >= bases.length || BigInt(bases[whence]) + offset < 0n) {
                    return INVAL;
                }
                const position = BigInt(bases[whence]) + offset;
                open.position = Number(position);
                this.view().setBigUint64(positionPointer, position, true);
                return SUCCESS;
            },
            fd_close: (fd) => {
                if (!this.openFiles.delete(fd) && fd > 2) {
                    return BADF;
                }
                return SUCCESS;
            },
            fd_fdstat_get: (fd, pointer) => {
                // Standard streams are a terminal: a character device that cannot seek.
                let type;
                let rights = RIGHTS_ALL;
                if (fd <= 2) {
                    type = CHARACTER_DEVICE;
                    rights &= ~RIGHTS_SEEK_AND_TELL;
                } else if (fd === FOLDER_FD) {
                    type = DIRECTORY;
                } else if (this.openFiles.has(fd)) {
                    type = REGULAR_FILE;
                } else {
                    return BADF;
                }
                const view = this.view();
                view.setUint8(pointer, type);
                view.setUint16(pointer + 2, 0, true);
                view.setBigUint64(pointer + 8, rights, true);
                view.setBigUint64(pointer + 16, RIGHTS_ALL, true);
                return SUCCESS;
            },
            fd_fdstat_set_flags: (fd) =>
                fd <= FOLDER_FD || this.openFiles.has(fd) ? SUCCESS : BADF,
            fd_prestat_get: (fd, pointer) => {
                if (fd !== FOLDER_FD) {
                    return BADF;
                }
                this.view().setUint8(pointer, 0);
                this.view().setUint32(pointer + 4, 1, true);
                return SUCCESS;
            },
            fd_prestat_dir_name: (fd, pointer, length) => {
                if (fd !== FOLDER_FD) {
                    return BADF;
                }
                if (length < 1) {
                    return INVAL;
                }
                this.bytes(pointer, 1)[0] = ".".charCodeAt(0);
                return SUCCESS;
            },
            path_open: (fd, lookup, pathPointer, pathLength, oflags, ...rest) => {
                const fdPointer = rest[rest.length - 1]; // after the rights and the flags
                if (fd !== FOLDER_FD) {
                    return fd <= 2 ? NOTDIR : BADF;
                }
                const name = new TextDecoder().decode(this.bytes(pathPointer, pathLength));
                if (name === "" || name === "." || name.includes("/")) {
                    return name === "." ? ISDIR : NOENT;
                }
                const exists = this.files.has(name);
                if (oflags & OFLAGS_DIRECTORY) {
                    return exists ? NOTDIR : NOENT;
                }
                if (!exists && !(oflags & OFLAGS_CREAT)) {
                    return NOENT;
                }
                if (exists && oflags & OFLAGS_CREAT && oflags & OFLAGS_EXCL) {
                    return EXIST;
                }
                if (!exists || oflags & OFLAGS_TRUNC) {
                    this.files.set(name, new Uint8Array(0));
                }
                const opened = this.nextFd++;
                this.openFiles.set(opened, { name, position: 0 });
                this.view().setUint32(fdPointer, opened, true);
                return SUCCESS;
            },
        };
    }
}
