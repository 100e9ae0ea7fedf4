#include "XServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace desktop_test {

using namespace std::chrono_literals;

namespace {

bool socketOf(int number) {
    return access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0;
}

}  // namespace

bool onPath(const std::string& program) {
    const std::string command = "command -v " + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

pid_t startProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                   const std::string& out) {
    std::vector<std::string> environment(env);
    for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> copy(args);
    std::vector<char*> argv;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (out + ".err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void stopProgram(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(50ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A display whose socket exists is taken; a server that ends at once lost a race for it.
XServer::XServer(const std::string& screen, const std::string& logFile) {
    for (int n = 90; n < 130 && pid_ <= 0; ++n) {
        if (socketOf(n)) continue;
        number_ = n;
        pid_ = startProgram(
            {"Xvfb", ":" + std::to_string(n), "-screen", "0", screen, "-nolisten", "tcp"}, {},
            logFile);
        for (int i = 0; i < 100 && pid_ > 0 && !socketOf(n); ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;
            std::this_thread::sleep_for(50ms);
        }
        if (pid_ > 0 && !socketOf(n)) {
            stopProgram(pid_);
            pid_ = -1;
        }
    }
}

XServer::~XServer() {
    stopProgram(pid_);
}

}  // namespace desktop_test
