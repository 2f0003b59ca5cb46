/*
 * Starts a built program with its standard streams on pipes or files inside a fresh WorkDir, feeds
 * it input and collects what it writes until it ends or a deadline passes, then gives checks that
 * report where texts part. start forks and wires the streams, pump polls the child's descriptors,
 * and finish closes them, reaps through reap and reads the shared input offset; runProgram and
 * runDialogue call them in that order. target() reads the runner settings from the environment
 * once, and they shape the command line, the line-end translation and which features count as
 * lacking. Each registered Case becomes a CaseTest that calls runProgram.
 */
#include "program.hpp"
#include "process.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// -1 stands for "no descriptor", which closeFd leaves alone, so either end can be closed whether
// or not it was ever opened.
struct Pipe {
    int read = -1;
    int write = -1;
};

Pipe makePipe() {
    int fds[2];
    // Both ends are close-on-exec; the program still gets its ends, because dup2 onto 0, 1 and 2
    // makes copies without that flag, and it inherits nothing else from these pipes.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    return {fds[0], fds[1]};
}

// A started program with its three standard streams on pipes (or standard output on a file).
struct Child {
    pid_t pid = -1;
    int input = -1;  // we write, it reads
    int output = -1; // it writes, we read; -1 when standard output goes to a file
    int errors = -1;
    // Kept open after start only so that finish can read the offset the program left in the file.
    int inputFile = -1; // our copy of standard input when it comes from a file, to see its offset
};

// How the programs are run: directly, or on another system through a runner.
struct Target {
    std::string runner{};
    std::string programDir{};
    std::string programSuffix{};
    bool crlf = false;
    // With TEST_LACKS set to "dev-full sigpipe" this holds " dev-full sigpipe ", so searching for
    // " sigpipe " finds it while " pipe " does not.
    std::string lacks{}; // " word word ... ", blanks around every word
};

const Target& target() {
    // A function-local static: the environment is read on the first call only, and later changes
    // to these variables are not seen.
    static const Target configured = [] {
        const auto variable = [](const char* name) {
            const char* value = std::getenv(name);
            return std::string(value == nullptr ? "" : value);
        };
        return Target{.runner = variable("TEST_RUNNER"),
                      .programDir = variable("TEST_PROGRAM_DIR"),
                      .programSuffix = variable("TEST_PROGRAM_SUFFIX"),
                      .crlf = !variable("TEST_CRLF").empty(),
                      .lacks = " " + variable("TEST_LACKS") + " "};
    }();
    return configured;
}

std::string targetProgram(const std::string& program) {
    if (target().programDir.empty()) {
        return program;
    }
    // Only the file name of `program` is kept: "build/sort" with TEST_PROGRAM_DIR "/mnt/p" and
    // suffix ".exe" gives "/mnt/p/sort.exe".
    return (fs::path(target().programDir) / fs::path(program).filename()).string() +
           target().programSuffix;
}

// \r\n read as \n, where the programs run on a system that ends lines so.
std::string asLines(std::string text) {
    if (!target().crlf) {
        return text;
    }
    std::size_t kept = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // Compacts in place (kept never passes k): a \r is dropped only when a \n follows it, so a
        // lone \r, even at the very end, stays.
        if (!(text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n')) {
            text[kept++] = text[k];
        }
    }
    text.resize(kept);
    return text;
}

// The other way round: \n written as \r\n, to tell what such a program shows.
std::string inTargetLines(const std::string& text) {
    return target().crlf ? withCrLf(text) : text;
}

Child start(const std::string& program, const fs::path& directory, const Setup& setup) {
    // Our end of a pipe may close before the program is done with it; that must not end us.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string path = targetProgram(program);
    const std::string& runner = target().runner;

    Pipe input;
    // Without inputPath, standard input is a pipe we feed; with it, input.write stays -1, so pump
    // never writes and `setup.input` is unused. An absolute inputPath replaces `directory` under
    // the path operator /.
    if (setup.inputPath.empty()) {
        input = makePipe();
    } else {
        const fs::path file = directory / setup.inputPath;
        input.read = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (input.read < 0) {
            throw std::runtime_error("open " + file.string() + ": " + std::strerror(errno));
        }
    }
    Pipe output;
    int outputFile = -1;
    // outputPath wins over closedOutput; with closedOutput alone no pipe is made, output.read
    // stays -1 and pump watches standard error only.
    if (!setup.outputPath.empty()) {
        const fs::path file = directory / setup.outputPath;
        outputFile = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (outputFile < 0) {
            throw std::runtime_error("open " + file.string() + ": " + std::strerror(errno));
        }
    } else if (!setup.closedOutput) {
        output = makePipe();
    }
    Pipe errors = makePipe();

    // The words run as startedBy, then the runner, then the program; execv takes the first as a
    // path. `arguments` points into `command`, which lives until the child has called execv.
    std::vector<std::string> command = setup.startedBy;
    if (!runner.empty()) {
        command.push_back(runner);
    }
    command.push_back(path);
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    // Taken before fork, so that the child hands tieToTest the test's own pid.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        // Only async-signal-safe calls from here on.
        setpgid(0, 0);
        tieToTest(parent);
        std::signal(SIGPIPE, setup.ignorePipeSignal ? SIG_IGN : SIG_DFL); // SIG_DFL as a shell
        // Soft and hard limits are both set; with SIGXFSZ ignored a write past the limit fails
        // instead of ending the program. A failed setrlimit ends the child with 126, as a failed
        // chdir does.
        if (setup.fileSizeLimit != 0) {
            const auto bytes = static_cast<rlim_t>(setup.fileSizeLimit);
            const rlimit limit{bytes, bytes};
            std::signal(SIGXFSZ, SIG_IGN);
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                _exit(126);
            }
        }
        dup2(input.read, STDIN_FILENO);
        if (setup.closedOutput) {
            // Descriptor 1 stays closed across exec, so the program starts with no standard output
            // at all.
            close(STDOUT_FILENO);
        } else {
            dup2(outputFile >= 0 ? outputFile : output.write, STDOUT_FILENO);
        }
        dup2(errors.write, STDERR_FILENO);
        if (chdir(directory.c_str()) != 0) {
            _exit(126);
        }
        // Reached only when exec fails: 127, as a shell reports a command it could not run.
        execv(arguments[0], arguments.data());
        _exit(127);
    }

    setpgid(pid, pid); // as the program does, so that neither of us can find it undone
    watch(pid);
    // A file stays open here for its offset; a pipe's read end is closed, so the program alone
    // holds it.
    const int inputFile = setup.inputPath.empty() ? -1 : input.read;
    if (inputFile < 0) {
        closeFd(input.read);
    }
    // Our copies of the write ends must close, or the reads would never see end of stream once the
    // program is gone.
    closeFd(output.write);
    closeFd(errors.write);
    closeFd(outputFile);
    if (input.write >= 0) {
        // Non-blocking, so a full pipe gives EAGAIN and pump goes back to reading output rather
        // than stalling on a program that is not reading.
        fcntl(input.write, F_SETFL, O_NONBLOCK);
    }
    return {pid, input.write, output.read, errors.read, inputFile};
}

int millisecondsUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // The clamp keeps the poll timeout between 0 and 1000 ms: a passed deadline gives 0 instead of
    // a negative, endless wait, and the loop wakes at least once a second.
    return static_cast<int>(std::clamp<long long>(left, 0, 1000));
}

// Appends what is ready on `fd` to `sink`; closes `fd` at the end of the stream.
void drain(int& fd, std::string& sink) {
    char buffer[65536];
    // One read of up to 64 KiB per call; end of stream or a real error closes `fd`, while EINTR
    // and EAGAIN leave it open for the next poll.
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
        sink.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        closeFd(fd);
    }
}

// Feeds `child` the rest of `input` (closing its standard input after the last byte when
// `closeInput`, or starting `input` over when `repeatInput`), and collects its output until both
// streams end or `deadline` comes. With `until`, returns as soon as it holds true, leaving the
// streams open.
template <typename Until>
void pump(Child& child, const std::string& input, std::size_t& written, bool closeInput,
          bool repeatInput, std::size_t outputLimit, Clock::time_point deadline, Run& run,
          Until until) {
    // Input alone does not keep the loop going: it ends once both output streams are closed,
    // `until` holds or the deadline passes.
    while ((child.output >= 0 || child.errors >= 0) && !until()) {
        // With empty input and closeInput, written and size are both 0, so standard input is
        // closed on the first pass; with repeatInput and non-empty input written wraps to 0 and
        // never stays at the end.
        if (child.input >= 0 && (written == input.size() && closeInput)) {
            closeFd(child.input);
        }
        pollfd fds[3];
        nfds_t count = 0;
        // Once everything is written with closeInput false, standard input stays open but is no
        // longer polled.
        const bool feeding = child.input >= 0 && written < input.size();
        if (feeding) {
            fds[count++] = {child.input, POLLOUT, 0};
        }
        if (child.output >= 0) {
            fds[count++] = {child.output, POLLIN, 0};
        }
        if (child.errors >= 0) {
            fds[count++] = {child.errors, POLLIN, 0};
        }
        if (Clock::now() >= deadline) {
            return;
        }
        // A timeout, EINTR or error just goes round again, where the deadline and the streams are
        // checked anew.
        if (poll(fds, count, millisecondsUntil(deadline)) <= 0) {
            continue;
        }
        for (nfds_t k = 0; k < count; ++k) {
            if (fds[k].revents == 0) {
                continue;
            }
            if (fds[k].fd == child.input) {
                const ssize_t sent =
                    write(child.input, input.data() + written, input.size() - written);
                if (sent > 0) {
                    written += static_cast<std::size_t>(sent);
                    if (repeatInput && written == input.size()) {
                        written = 0;
                    }
                } else if (errno != EAGAIN && errno != EINTR) {
                    // With SIGPIPE ignored in the test, a gone reader shows here as EPIPE.
                    closeFd(child.input); // the program stopped reading
                }
            } else if (fds[k].fd == child.output) {
                drain(child.output, run.output);
                // Closing our read end makes the program's next writes meet a gone reader; the
                // output kept can exceed the limit by up to one read.
                if (run.output.size() >= outputLimit) {
                    closeFd(child.output);
                }
            } else {
                drain(child.errors, run.errors);
            }
        }
    }
}

void finish(Child& child, Clock::time_point deadline, Run& run) {
    // Closing every stream first gives a program waiting on input end of file, and one still
    // writing a broken pipe, before reap waits for it until the deadline.
    closeFd(child.input);
    closeFd(child.output);
    closeFd(child.errors);
    reap(child.pid, deadline, run);
    // The program shared our file's offset, so it stands where the program stopped reading.
    struct stat file {};
    // Read only after reap, once the program can no longer move it: a 10-byte file at offset 4
    // gives 6 unread. The max keeps an offset past the end at 0, and for anything but a regular
    // file inputUnread stays unset.
    const off_t offset = child.inputFile < 0 ? -1 : lseek(child.inputFile, 0, SEEK_CUR);
    if (offset >= 0 && fstat(child.inputFile, &file) == 0 && S_ISREG(file.st_mode)) {
        run.inputUnread = static_cast<std::size_t>(std::max<off_t>(file.st_size - offset, 0));
    }
    closeFd(child.inputFile);
}

// Each line keeps its \n and a last piece without one is kept as it is: "a\nb" gives "a\n" and
// "b"; empty text gives no lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

// A timeout is reported ahead of any signal or status.
std::string describe(const Run& run) {
    std::ostringstream text;
    if (run.timedOut) {
        text << "did not end in time";
    } else if (run.signal != 0) {
        text << "ended by signal " << run.signal;
    } else {
        text << "exited with status " << run.status;
    }
    return text.str();
}

} // namespace

// The WorkDir outlives the run, so regularFiles sees what the program left before everything is
// removed on return. One deadline covers both pump and reap, and standard error is never passed
// through asLines.
Run runProgram(const std::string& program, const Setup& setup) {
    WorkDir directory;
    directory.populate(setup.files, setup.directories, setup.links);

    Run run;
    const auto deadline = Clock::now() + setup.timeout;
    Child child = start(program, directory.path(), setup);
    std::size_t written = 0;
    pump(child, setup.input, written, true, setup.repeatInput, setup.outputLimit, deadline, run,
         [] { return false; });
    finish(child, deadline, run);
    run.output = asLines(std::move(run.output));
    run.files = directory.regularFiles();
    for (auto& [name, content] : run.files) {
        content = asLines(std::move(content));
    }
    return run;
}

// A default Setup puts all three streams on pipes in an empty working directory; every wait is
// bounded by promptTimeout, not by Setup's timeout.
DialogueRun runDialogue(const std::string& program, const std::vector<Exchange>& exchanges,
                        std::chrono::milliseconds promptTimeout) {
    WorkDir directory;
    DialogueRun result;
    Run& run = result.run;
    Child child = start(program, directory.path(), Setup{});

    // All prompts so far, matched each time against everything the program has written from its
    // start; answers are not echoed over pipes, so they are not added.
    std::string expected; // as the program writes it
    for (const auto& exchange : exchanges) {
        expected += inTargetLines(exchange.prompt);
        std::size_t written = 0;
        const auto deadline = Clock::now() + promptTimeout;
        // Nothing to write and standard input kept open; `until` stops the pump once as many bytes
        // as expected have come, and any extra bytes are judged against the next prompt.
        pump(child, "", written, false, false, std::numeric_limits<std::size_t>::max(), deadline,
             run, [&] { return run.output.size() >= expected.size(); });
        if (run.output.size() < expected.size()) {
            result.stall = "waited for \"" + visible(expected.substr(run.output.size())) +
                           "\" but the program showed only \"" + visible(run.output) + "\"";
            break;
        }
        if (run.output.compare(0, expected.size(), expected) != 0) {
            result.stall = "expected \"" + visible(expected) + "\" but the program showed \"" +
                           visible(run.output) + "\"";
            break;
        }
        written = 0;
        // On EAGAIN the loop tries again until the pipe has room; any other failure closes
        // standard input and ends the loop.
        while (written < exchange.answer.size() && child.input >= 0) {
            const ssize_t sent = write(child.input, exchange.answer.data() + written,
                                       exchange.answer.size() - written);
            if (sent > 0) {
                written += static_cast<std::size_t>(sent);
            } else if (errno != EAGAIN && errno != EINTR) {
                closeFd(child.input);
            }
        }
    }

    // Empty input with closeInput closes standard input at once, so the program sees end of file
    // and the rest of its output is collected for one more promptTimeout.
    std::size_t written = 0;
    const auto deadline = Clock::now() + promptTimeout;
    pump(child, "", written, true, false, std::numeric_limits<std::size_t>::max(), deadline, run,
         [] { return false; });
    finish(child, deadline, run);
    run.output = asLines(std::move(run.output));
    return result;
}

// Byte 0x01 becomes \x01, a quote becomes \" and a backslash \\, so no byte of the text is lost in
// a message.
std::string visible(const std::string& text) {
    std::string shown;
    for (const char character : text) {
        const auto c = static_cast<unsigned char>(character);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\\' || c == '"') {
            shown += '\\';
            shown += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            shown += hex;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

bool runsHere() {
    return target().runner.empty() && target().programDir.empty();
}

Run runWithLateInput(const std::string& program) {
    // /bin/sh reads this script from its standard input; the program's own standard input is the
    // pipe from the first group, and cat shows whatever it left of that pipe.
    return runProgram("/bin/sh", {.input = "{ sleep 1; echo 1; sleep 1; echo 2; } | { '" + program +
                                           "' >/dev/full; echo \"status $?\"; cat; }\n"});
}

bool lacks(const std::string& feature) {
    // Whole words only, through the blanks put around TEST_LACKS and around `feature`.
    return target().lacks.find(" " + feature + " ") != std::string::npos;
}

testing::AssertionResult sameText(const std::string& expected, const std::string& actual) {
    if (expected == actual) {
        return testing::AssertionSuccess();
    }
    const auto expectedLines = splitLines(expected);
    const auto actualLines = splitLines(actual);
    std::size_t first = 0;
    while (first < expectedLines.size() && first < actualLines.size() &&
           expectedLines[first] == actualLines[first]) {
        ++first;
    }
    constexpr std::size_t context = 3;
    constexpr std::size_t shown = 12;
    std::ostringstream message;
    message << "texts part at line " << first + 1 << " (expected " << expected.size()
            << " bytes in " << expectedLines.size() << " lines, got " << actual.size()
            << " bytes in " << actualLines.size() << " lines)\n";
    // Guards the unsigned subtraction when fewer than three lines came before the difference.
    const std::size_t from = first > context ? first - context : 0;
    for (std::size_t k = from; k < first; ++k) {
        message << "    " << visible(expectedLines[k]) << '\n';
    }
    for (std::size_t k = first; k < std::min(expectedLines.size(), first + shown); ++k) {
        message << "  - " << visible(expectedLines[k]) << '\n';
    }
    for (std::size_t k = first; k < std::min(actualLines.size(), first + shown); ++k) {
        message << "  + " << visible(actualLines[k]) << '\n';
    }
    return testing::AssertionFailure() << message.str();
}

void expectRun(const Run& run, const std::string& output, int status) {
    EXPECT_FALSE(run.timedOut) << "the program did not end in time";
    EXPECT_EQ(run.signal, 0) << "the program was ended by a signal";
    EXPECT_EQ(run.status, status) << describe(run);
    EXPECT_TRUE(sameText(output, run.output)) << "standard output";
    EXPECT_TRUE(sameText("", run.errors)) << "standard error";
}

void expectFailedQuietly(const Run& run) {
    EXPECT_FALSE(run.timedOut) << "the program did not end in time";
    // A run that did not exit and was not ended by a signal (status -1) fails this check.
    EXPECT_TRUE(run.signal != 0 || run.status > 0) << describe(run);
    EXPECT_TRUE(sameText("", run.errors)) << "standard error";
}

void expectEndsAtFailedWrite(const std::string& program, const std::string& input,
                             FailedWrites which) {
    // Endless input never runs out, so only the failed write can end the run; it must do so
    // long before this.
    constexpr std::chrono::seconds PROMPTLY{5};
    // Must stay in step with names and needs; the gone reader is last, so dropping the last entry
    // leaves it out.
    const Setup failures[] = {
        {.outputPath = "/dev/full"},
        {.closedOutput = true},
        {.outputLimit = 100, .ignorePipeSignal = true},
    };
    const char* names[] = {"standard output on /dev/full", "standard output closed",
                           "reader gone, SIGPIPE ignored"};
    const char* needs[] = {"dev-full", "closed-output", "sigpipe"};
    // The gone reader is the last of the failures.
    const std::size_t count =
        which == FailedWrites::all ? std::size(failures) : std::size(failures) - 1;
    for (std::size_t k = 0; k < count; ++k) {
        if (lacks(needs[k])) {
            std::cout << "not on this system: " << names[k] << '\n';
            continue;
        }
        SCOPED_TRACE(names[k]);
        // Endless input keeps the program reading, so only the failed write can end it within
        // PROMPTLY.
        Setup setup = failures[k];
        setup.input = input;
        setup.repeatInput = true;
        setup.timeout = PROMPTLY;
        const Run run = runProgram(program, setup);
        EXPECT_FALSE(run.timedOut) << "the program did not end in time";
        EXPECT_EQ(run.signal, 0) << "the program was ended by a signal";
        EXPECT_EQ(run.status, 1) << describe(run);
        EXPECT_TRUE(sameText("", run.errors)) << "standard error";
    }
}

namespace {

class CaseTest : public testing::Test {
  public:
    CaseTest(std::string program, Case c) : program_(std::move(program)), case_(std::move(c)) {}

    void TestBody() override {
        if (!case_.links.empty()) {
            // GTEST_SKIP inside the macro returns from TestBody, so nothing below runs.
            SKIP_IF_LACKING("symlinks", "symbolic links");
        }
        test::Setup setup{.input = case_.input,
                          .files = case_.files,
                          .directories = case_.directories,
                          .links = case_.links};
        // The input is also written as the file "standard-input" and read from there, which makes
        // the unread count measurable; that file is then among the regular files afterwards too.
        if (case_.unread) {
            setup.files["standard-input"] = case_.input;
            setup.inputPath = "standard-input";
        }
        const test::Run run = runProgram(program_, setup);
        expectRun(run, case_.output, case_.status);
        if (case_.unread) {
            EXPECT_EQ(run.inputUnread, case_.unread) << "bytes of standard input left unread";
        }
        if (case_.filesAfter) {
            EXPECT_EQ(run.files.size(), case_.filesAfter->size()) << "files afterwards";
            for (const auto& [name, content] : *case_.filesAfter) {
                const auto found = run.files.find(name);
                if (found == run.files.end()) {
                    ADD_FAILURE() << name << " is missing afterwards";
                } else {
                    // Read as the program's own files are, where lines end in \r\n.
                    EXPECT_TRUE(sameText(asLines(content), found->second)) << name << " afterwards";
                }
            }
        }
    }

  private:
    std::string program_;
    Case case_;
};

} // namespace

void registerCases(const std::string& program, const std::string& suite, std::vector<Case> cases) {
    for (auto& c : cases) {
        // Copied before the call, since the capture below moves `c` and the order in which the
        // arguments are evaluated is unspecified.
        const std::string name = c.name;
        testing::RegisterTest(
            suite.c_str(), name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
            [program, c = std::move(c)]() -> testing::Test* { return new CaseTest(program, c); });
    }
}

// "a\nb\n" becomes "a\r\nb\r\n"; a \r\n already there becomes \r\r\n.
std::string withCrLf(const std::string& text) {
    std::string written;
    for (const char c : text) {
        if (c == '\n') {
            written += '\r';
        }
        written += c;
    }
    return written;
}

// A count of 0 or less gives an empty string.
std::string repeat(const std::string& text, int count) {
    std::string result;
    for (int k = 0; k < count; ++k) {
        result += text;
    }
    return result;
}

} // namespace test
