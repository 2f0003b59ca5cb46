// Runs a built program the way its user meets it (a standard input, a fresh working directory
// with given files) and checks what it leaves behind: standard output byte for byte, the exit
// status, an empty error stream and, where asked, the files.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace test {

// The programs may be run on another system, through a runner such as an emulator, where these
// environment variables say so:
//   TEST_RUNNER          the path of the command that starts a program given as its argument
//   TEST_PROGRAM_DIR     the folder of the programs to run instead of the ones built here; each
//                        is named there as here, followed by TEST_PROGRAM_SUFFIX (such as .exe)
//   TEST_CRLF            when set, a \r\n in standard output and in the files left behind is read
//                        as \n, as written by a system whose text files end lines so
//   TEST_LACKS           what that system cannot give a program, as words separated by blanks:
//                          dev-full       /dev/full as standard output
//                          closed-output  a standard output that is closed at the start
//                          sigpipe        the SIGPIPE signal, at its default or ignored
//                          folder-input   a folder as standard input
//                          symlinks       symbolic links in the working directory
//                          file-size-limit  a limit on the size of the files a program writes
//                                         (a runner that writes files of its own lacks it)
//                          stdbuf         a program started through stdbuf, which chooses how
//                                         it buffers standard output (only a program that this
//                                         system's C library runs, not one behind a runner)
// A test that needs one of these skips itself where it is lacking, with SKIP_IF_LACKING.
bool lacks(const std::string& feature);
#define SKIP_IF_LACKING(feature, reason)                                                           \
    if (test::lacks(feature))                                                                      \
    GTEST_SKIP() << "not on this system: " << (reason)

// Whether the programs run on this system, not through TEST_RUNNER. A test that starts them from
// this system's shell, or at a pseudo-terminal, runs the programs built here; elsewhere it skips
// itself with SKIP_UNLESS_RUN_HERE.
bool runsHere();
#define SKIP_UNLESS_RUN_HERE(reason)                                                               \
    if (!test::runsHere())                                                                         \
    GTEST_SKIP() << "runs only the programs built here: " << (reason)

// File name to content, in the program's working directory.
using Files = std::map<std::string, std::string>;

struct Setup {
    std::string input{}; // standard input, through a pipe that closes after it
    Files files{};       // written into the fresh working directory before the start
    std::vector<std::string> directories{}; // created there too
    Files links{};                          // symbolic links created there too: name to target
    // When set, standard output goes to this file, not to us; a relative path is created (or
    // emptied) in the working directory, where the result's files show what was written.
    std::string outputPath{};
    // When set, standard input comes from this path, not from `input`; a relative path is in the
    // working directory. A regular file is shared with the program, so the result can tell how
    // much of it was left unread.
    std::string inputPath{};
    std::size_t outputLimit = std::numeric_limits<std::size_t>::max(); // then close the pipe
    bool repeatInput = false;  // `input` is written again and again until the program stops
    bool closedOutput = false; // the program starts with standard output closed
    bool ignorePipeSignal =
        false; // it starts with SIGPIPE ignored, so writes to a gone reader fail
    std::chrono::milliseconds timeout{20000};
    // When not 0, the files the program writes can grow to this many bytes only, and SIGXFSZ is
    // ignored (as after `ulimit -f` in a shell that ignores it): a write beyond the limit fails.
    std::size_t fileSizeLimit = 0;
    // When set, the program is started by this command, given the program's path as its last
    // argument: such as /usr/bin/stdbuf -o0, to start it with standard output unbuffered. Its
    // first word is a path, not looked up.
    std::vector<std::string> startedBy{};
};

struct Run {
    std::string output{}; // standard output
    std::string errors{}; // standard error
    int status = -1;      // exit status, or -1 when the program did not exit by itself
    int signal = 0;       // the signal that ended it, or 0
    bool timedOut = false;
    Files files{}; // regular files in the working directory afterwards
    // With standard input from a regular file (inputPath), how many of its bytes the program left
    // unread: its offset in the file, which it shares with us, at the end.
    std::optional<std::size_t> inputUnread{};
};

Run runProgram(const std::string& program, const Setup& setup);

// One step of a live dialogue: wait until the program has written `prompt` (everything it
// writes must match, in order), then type `answer`.
struct Exchange {
    std::string prompt{};
    std::string answer{};
};

// Drives the program through pipes, answering each prompt only once it has been seen, the way
// a person or a script at a terminal does. `stall` in the result tells where a prompt never
// came: a prompt held in a buffer while the program waits for its answer.
struct DialogueRun {
    Run run{};
    std::string stall{};
};
DialogueRun runDialogue(const std::string& program, const std::vector<Exchange>& exchanges,
                        std::chrono::milliseconds promptTimeout = std::chrono::seconds(10));

// Runs `program` from the shell with standard output on /dev/full and standard input on a pipe
// that brings nothing for a second, then "1\n", and a second later "2\n"; then `cat` reads what
// is left. The output is "status S\n", where S is the program's exit status, then what cat read.
Run runWithLateInput(const std::string& program);

// The text with newlines, tabs, backslashes, quotes and bytes outside printable ASCII escaped,
// so that a message shows every byte of it.
std::string visible(const std::string& text);

// Byte-for-byte comparison whose failure message shows where the texts part, with
// invisible characters made visible.
testing::AssertionResult sameText(const std::string& expected, const std::string& actual);

// The run ended by itself with `status`, wrote `output` and nothing to standard error.
void expectRun(const Run& run, const std::string& output, int status);

// The run ended by itself with a status other than 0 and wrote nothing to standard error.
void expectFailedQuietly(const Run& run);

// Which failed writes a case of endless input meets. A reader that has gone while SIGPIPE is
// ignored shows only at the next write, so endless white space, which a token reader skips
// without asking anything more, can meet only the other two.
enum class FailedWrites { all, exceptGoneReader };

// Under endless `input`, standard output fails in each way it can: a full device, a closed
// descriptor, a reader that has gone while SIGPIPE is ignored. Each time the program must stop
// reading and end by itself with status 1, promptly, with nothing on standard error.
void expectEndsAtFailedWrite(const std::string& program, const std::string& input,
                             FailedWrites which = FailedWrites::all);

// A transcript: the input a user types and everything the program must answer.
struct Case {
    std::string name{};
    std::string input{};
    std::string output{};
    int status = 0;
    Files files{};                          // working directory before the run
    std::optional<Files> filesAfter{};      // when set, the working directory's files afterwards
    std::vector<std::string> directories{}; // created in the working directory before the run
    Files links{};                          // symbolic links there before the run: name to target
    // When set, standard input is a file that holds `input`, its offset shared with the program,
    // and this many of its bytes must be left unread afterwards, for the next command.
    std::optional<std::size_t> unread{};
};

// Registers each case as its own test, named `suite.name`.
void registerCases(const std::string& program, const std::string& suite, std::vector<Case> cases);

// The text with every \n written as \r\n, as a file saved on Windows or a terminal sending CR
// gives a session.
std::string withCrLf(const std::string& text);

// Text repeated `count` times, for composing expected output from named pieces.
std::string repeat(const std::string& text, int count);

} // namespace test
