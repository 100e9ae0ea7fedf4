#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace desktop_test {

// How one run of the built desktop program ended, and what it printed.
struct ProgramRun {
    int exitCode = -1;  // -1 unless it exited by itself
    int signal = 0;     // the signal that ended it, if one did
    bool timedOut = false;
    std::string out;
    std::string err;

    // Standard output, one entry per line.
    std::vector<std::string> lines() const;
    std::size_t count(const std::string& line) const;
    bool has(const std::string& line) const { return count(line) > 0; }
    // Position of the first line equal to `line` (lines().size() when there is none).
    std::size_t indexOf(const std::string& line) const;
    // What a failed expectation should show.
    std::string describe() const;
};

// The `makeover` binary of this build.
std::string programPath();

// Only a guard against a program that hangs: whole sessions under the sanitizers, several
// at a time on a busy machine, have taken more than two minutes.
inline constexpr std::chrono::seconds kHangGuard{900};

// Runs the program with `args` (no shell: each is one argument as it is) with HOME and the
// XDG folders inside `home`, so that nothing it keeps lands in the real home folder.
// Standard output and error are collected in files inside `home`. A run that outlives
// `timeout` is killed.
ProgramRun runProgram(const std::vector<std::string>& args, const std::string& home,
                      std::chrono::seconds timeout = kHangGuard);

// A command line as someone would type it: the program (maybe a relative path) and its
// arguments, run from `workingDirectory` ("" = this process's).
struct Invocation {
    std::string program;
    std::vector<std::string> args;
    std::string workingDirectory;
    // Changes to the environment runProgram gives: "NAME=VALUE" sets, a bare "NAME" removes.
    std::vector<std::string> environment = {};
};

// runProgram for any command line.
ProgramRun runProgramAs(const Invocation& invocation, const std::string& home,
                        std::chrono::seconds timeout = kHangGuard);

// The same for another program: `command` starts with its path; `extraEnvironment`
// ("NAME=value") is added to the environment.
ProgramRun runCommand(const std::vector<std::string>& command, const std::string& home,
                      const std::vector<std::string>& extraEnvironment = {},
                      std::chrono::seconds timeout = kHangGuard);

}  // namespace desktop_test
