// A test that is stopped from outside (killed, or ended by ctest's timeout) leaves no program
// behind. Each case forks a stand-in for a test binary, which starts a program through one of the
// three starters; the program, a shell script, starts a child of its own the way a runner may,
// writes both process ids and waits. The stand-in is then stopped by a signal, and the program
// must be gone soon after: with SIGKILL, which nothing can catch, the program itself (the
// process that the starter made, a runner where there is one); with SIGTERM its child too.
#include "program.hpp"
#include "terminal.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

enum class Starter { runProgram, runDialogue, runAtTerminal, runner };

// A folder of its own for the script and the ids it writes, removed at the end.
struct Scratch {
    fs::path path;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "stopped-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

std::string writeScript(const fs::path& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
}

// Starts the program the way a test does, in this forked stand-in, and never comes back.
[[noreturn]] void standIn(Starter starter, const std::string& program) {
    constexpr auto LONG = std::chrono::seconds(60);
    switch (starter) {
    case Starter::runProgram:
    case Starter::runner:
        test::runProgram(program, {.timeout = LONG});
        break;
    case Starter::runDialogue:
        test::runDialogue(program, {{"a prompt that never comes", ""}}, LONG);
        break;
    case Starter::runAtTerminal:
        test::runAtTerminal(program, {{"a prompt that never comes", ""}}, LONG);
        break;
    }
    _exit(0);
}

// Gone: no such process, or a dead one that only waits to be reaped by whoever adopted it.
bool gone(pid_t pid) {
    if (kill(pid, 0) != 0 && errno == ESRCH) {
        return true;
    }
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    std::string state;
    return stat >> field >> field >> state && state == "Z";
}

bool goneSoon(pid_t pid) {
    for (auto waited = 0ms; waited < 3s; waited += 10ms) {
        if (gone(pid)) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

void checkStopped(Starter starter, int signal) {
    const Scratch scratch;
    const fs::path ids = scratch.path / "ids";
    // A runner that keeps its process and runs the program as its child; the program started
    // directly does the same, and stands in for such a runner. Both ignore a hangup, so that a
    // terminal that goes with the test does not end them in its place.
    const std::string body = "trap '' HUP\n"
                             "sleep 60 &\n"
                             "echo $$ $! >'" +
                             ids.string() + ".new' && mv '" + ids.string() + ".new' '" +
                             ids.string() + "'\nwait\n";
    std::string program = writeScript(scratch.path / "program", body);
    if (starter == Starter::runner) {
        setenv("TEST_RUNNER", writeScript(scratch.path / "runner", body).c_str(), 1);
        program = "/bin/true";
    }

    const pid_t test = fork();
    ASSERT_GE(test, 0);
    if (test == 0) {
        standIn(starter, program);
    }
    if (starter == Starter::runner) {
        unsetenv("TEST_RUNNER");
    }
    pid_t started = 0;
    pid_t child = 0;
    for (auto waited = 0ms; waited < 10s && started == 0; waited += 10ms) {
        std::this_thread::sleep_for(10ms);
        std::ifstream(ids) >> started >> child;
    }
    kill(test, signal);
    waitpid(test, nullptr, 0);
    ASSERT_GT(started, 0) << "the program never started";

    EXPECT_TRUE(goneSoon(started)) << "the program outlived its test";
    if (signal != SIGKILL) {
        EXPECT_TRUE(goneSoon(child)) << "the program's child outlived its test";
    }
    // Whatever is left goes now, so that no case leaves anything behind, passed or failed.
    kill(started, SIGKILL);
    kill(child, SIGKILL);
}

struct Way {
    const char* name;
    Starter starter;
};
const Way WAYS[] = {{"runProgram", Starter::runProgram},
                    {"runDialogue", Starter::runDialogue},
                    {"runAtTerminal", Starter::runAtTerminal},
                    {"through_a_runner", Starter::runner}};

class Stopped : public testing::Test {
  public:
    Stopped(Starter starter, int signal) : starter_(starter), signal_(signal) {}
    void TestBody() override { checkStopped(starter_, signal_); }

  private:
    Starter starter_;
    int signal_;
};

bool registerCases() {
    for (const auto& way : WAYS) {
        for (const auto& [signalName, signal] :
             {std::pair{"killed", SIGKILL}, std::pair{"terminated", SIGTERM}}) {
            const std::string name = std::string(signalName) + "_test_" + way.name;
            const Starter starter = way.starter;
            const int chosen = signal;
            testing::RegisterTest(
                "stopped", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                [starter, chosen]() -> testing::Test* { return new Stopped(starter, chosen); });
        }
    }
    return true;
}

const bool registered = registerCases();

} // namespace
