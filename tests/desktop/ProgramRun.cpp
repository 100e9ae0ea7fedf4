#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

extern char** environ;

namespace desktop_test {

namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool overridden(const std::string& entry) {
    static const char* const kNames[] = {"HOME=",
                                         "XDG_CONFIG_HOME=",
                                         "XDG_DATA_HOME=",
                                         "SDL_AUDIODRIVER=",
                                         "SDL_VIDEODRIVER=",
                                         "ASAN_OPTIONS="};
    return std::any_of(std::begin(kNames), std::end(kNames),
                       [&](const char* n) { return entry.rfind(n, 0) == 0; });
}

// This process's environment with the home folders moved into `home` and no sound device.
std::vector<std::string> environmentFor(const std::string& home) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (!overridden(*e)) env.emplace_back(*e);
    }
    env.push_back("HOME=" + home);
    env.push_back("XDG_CONFIG_HOME=" + home + "/.config");
    env.push_back("XDG_DATA_HOME=" + home + "/.local/share");
    env.push_back("SDL_AUDIODRIVER=dummy");
    // In a sanitizer build the program keeps its address and undefined-behaviour checks but
    // not the leak check: the GL driver behind SDL's offscreen window leaks a little at exit
    // from modules it has already unloaded, which no suppression can name (the unwinder that
    // could see past them hangs in the driver's threads). The game's own objects are checked
    // for leaks by the test programs that run it in-process.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string before = asan != nullptr && *asan != '\0' ? std::string(asan) + ":" : "";
    env.push_back("ASAN_OPTIONS=" + before + "detect_leaks=0");
    return env;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// Waits for `pid` until `timeout`; kills it (that one process, which we started) past it.
void waitFor(pid_t pid, std::chrono::seconds timeout, ProgramRun& run) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            run.timedOut = true;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
}

}  // namespace

std::vector<std::string> ProgramRun::lines() const {
    std::vector<std::string> result;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

std::size_t ProgramRun::count(const std::string& line) const {
    const auto all = lines();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), line));
}

std::size_t ProgramRun::indexOf(const std::string& line) const {
    const auto all = lines();
    return static_cast<std::size_t>(std::find(all.begin(), all.end(), line) - all.begin());
}

std::string ProgramRun::describe() const {
    std::ostringstream s;
    s << "exit " << exitCode << ", signal " << signal << (timedOut ? ", timed out" : "")
      << "\n--- stdout ---\n"
      << out << "--- stderr ---\n"
      << err;
    return s.str();
}

std::string programPath() {
    return MAKEOVER_BINARY_DIR "/desktop/makeover";
}

ProgramRun runProgram(const std::vector<std::string>& args, const std::string& home,
                      std::chrono::seconds timeout) {
    return runProgramAs({programPath(), args, ""}, home, timeout);
}

ProgramRun runCommand(const std::vector<std::string>& command, const std::string& home,
                      const std::vector<std::string>& extraEnvironment,
                      std::chrono::seconds timeout) {
    const std::vector<std::string> args(command.begin() + 1, command.end());
    return runProgramAs({command.front(), args, "", extraEnvironment}, home, timeout);
}

ProgramRun runProgramAs(const Invocation& invocation, const std::string& home,
                        std::chrono::seconds timeout) {
    std::vector<std::string> argv{invocation.program};
    argv.insert(argv.end(), invocation.args.begin(), invocation.args.end());
    std::vector<std::string> env = environmentFor(home);
    for (const std::string& change : invocation.environment) {
        const std::string name = change.substr(0, change.find('='));
        std::erase_if(env, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
        if (change.find('=') != std::string::npos) env.push_back(change);
    }
    const std::string outPath = home + "/program.out";
    const std::string errPath = home + "/program.err";

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // After the output files are open: a relative program and relative arguments are then
    // taken from the working folder, as a shell started there would.
    if (!invocation.workingDirectory.empty()) {
        posix_spawn_file_actions_addchdir_np(&files, invocation.workingDirectory.c_str());
    }
    ProgramRun run;
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0].c_str(), &files, nullptr, pointersTo(argv).data(),
                                   pointersTo(env).data());
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        run.err = "cannot start " + argv[0];
        return run;
    }
    waitFor(pid, timeout, run);
    run.out = readText(outPath);
    run.err = readText(errPath);
    return run;
}

}  // namespace desktop_test
