// What the two ways of running a program, on pipes and at a pseudo-terminal, share: a working
// directory of its own, descriptors closed once, the program tied to its test and reaped in time.
#pragma once

#include "program.hpp"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

// A fresh working directory that is removed with everything in it when the run is over.
class WorkDir {
  public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void populate(const Files& files, const std::vector<std::string>& directories,
                  const Files& links) const;

    // The regular files in it, name to content.
    Files regularFiles() const;

  private:
    std::filesystem::path path_;
};

// Closes `fd` unless it is closed already, and marks it closed.
void closeFd(int& fd);

// Called in a started program between fork and exec, where it leads a process group of its own:
// ties it to the test, `parent`, so that it cannot outlive a test that is stopped from outside.
// Should the test be killed outright, the program gets SIGKILL (on Linux, the system's signal to
// a child at its parent's death; this reaches a runner too, such as an emulator, which is the
// program's process). Only async-signal-safe calls.
void tieToTest(pid_t parent);

// Called in the test once the program has started as the process group `group`: until it is
// reaped, a test ended by SIGTERM, SIGINT, SIGHUP or SIGQUIT kills the whole group first, so that
// nothing a runner started either is left behind.
// With more programs running than it can watch, it kills and reaps this one and throws.
void watch(pid_t group);

// Reaps the program, killing it when it is still running at `deadline`, and records how it
// ended in `run`. Anything left in its process group is killed too.
void reap(pid_t pid, std::chrono::steady_clock::time_point deadline, Run& run);

} // namespace test
