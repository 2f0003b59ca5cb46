#include "process.hpp"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace test {

namespace fs = std::filesystem;

namespace {

// The process groups of the programs that are running, for the signal handler: a few at most
// run at once, one per starter; watch fails a test that starts more.
std::array<std::atomic<pid_t>, 8> running{};

// Kills every running program's group, then ends the test by the same signal.
extern "C" void killRunningThenDie(int signal) {
    for (auto& group : running) {
        const pid_t pid = group.load();
        if (pid > 0) {
            kill(-pid, SIGKILL);
        }
    }
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void forget(pid_t group) {
    for (auto& slot : running) {
        pid_t expected = group;
        slot.compare_exchange_strong(expected, 0);
    }
}

} // namespace

void tieToTest(pid_t parent) {
#if defined(__linux__)
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    // The test may have died before the tie was made; then nobody waits for the program.
    if (getppid() != parent) {
        _exit(125);
    }
}

void watch(pid_t group) {
    static const bool handled = [] {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
            std::signal(signal, killRunningThenDie);
        }
        return true;
    }();
    (void)handled;
    for (auto& slot : running) {
        pid_t expected = 0;
        if (slot.compare_exchange_strong(expected, group)) {
            return;
        }
    }
    // Unwatched, the program could outlive a test stopped from outside.
    kill(-group, SIGKILL);
    kill(group, SIGKILL); // should it not lead its group yet
    waitpid(group, nullptr, 0);
    throw std::runtime_error("more than " + std::to_string(running.size()) +
                             " programs running at once");
}

WorkDir::WorkDir() {
    std::string pattern = (fs::temp_directory_path() / "program-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    }
    path_ = pattern;
}

WorkDir::~WorkDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void WorkDir::populate(const Files& files, const std::vector<std::string>& directories,
                       const Files& links) const {
    for (const auto& directory : directories) {
        fs::create_directories(path_ / directory);
    }
    for (const auto& [name, target] : links) {
        fs::create_symlink(target, path_ / name);
    }
    for (const auto& [name, content] : files) {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }
}

Files WorkDir::regularFiles() const {
    Files files;
    for (const auto& entry : fs::directory_iterator(path_)) {
        if (entry.is_regular_file() && !entry.is_symlink()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                       std::istreambuf_iterator<char>()};
        }
    }
    return files;
}

void closeFd(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

void reap(pid_t pid, std::chrono::steady_clock::time_point deadline, Run& run) {
    // The program is waited for without being reaped, so that its process group keeps its id
    // (no other process can take it) until what the program may have left in the group has
    // gone with it.
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           info.si_pid != pid) {
        if (std::chrono::steady_clock::now() >= deadline) {
            run.timedOut = true;
            break;
        }
        usleep(1000);
    }
    kill(-pid, SIGKILL);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    forget(pid);
    if (run.timedOut) {
        return;
    }
    if (WIFEXITED(wstatus)) {
        run.status = WEXITSTATUS(wstatus);
    } else if (WIFSIGNALED(wstatus)) {
        run.signal = WTERMSIG(wstatus);
    }
}

} // namespace test
