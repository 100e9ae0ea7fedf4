#include "desktop/DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/AdCall_Jni.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Log.h"

extern char** environ;

namespace desktop {
namespace {

// Starts `argv[0]` from the PATH with these arguments, no shell in between; with `out`,
// its standard output is read to the end. Returns the pid, or -1.
pid_t spawn(const std::vector<std::string>& args, std::string* out) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    if (out != nullptr && pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out != nullptr) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    }
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (out != nullptr) {
        close(pipeFds[1]);
        char buffer[512];
        ssize_t n = 0;
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            out->append(buffer, static_cast<std::size_t>(n));
        }
        close(pipeFds[0]);
    }
    return pid;
}

bool finishedWell(pid_t pid) {
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace

host::LocalHost::Config DesktopHost::config(const std::string& writableDirectory,
                                            std::function<void()> quit, host::Gate* gate) {
    host::LocalHost::Config c;
    c.photoFolder = writableDirectory;
    std::string why;
    c.shelfFolder = picturesFolder(&why);
    c.noShelf = "no pictures folder: " + why;
    c.gate = gate;
    c.quit = std::move(quit);
    c.tell = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    return c;
}

// The gate is built after the base, which only keeps its address until the first call.
DesktopHost::DesktopHost(const std::string& writableDirectory, std::function<void()> quit)
    : host::LocalHost(config(writableDirectory, std::move(quit), &gate_)) {
    setPageOpener([this](const std::string& url) { openPage(url); });
    AdCall_Jni::setHost(this);
}

DesktopHost::~DesktopHost() {
    if (AdCall_Jni::currentHost() == this) AdCall_Jni::setHost(nullptr);
    reapOpeners();
}

// xdg-user-dir answers the home folder itself when no pictures folder is set up; the
// photos then go to ~/Pictures rather than loose in the home folder. Without a usable home
// there is no pictures folder at all (xdg-user-dir would answer "/" or a relative path).
std::string DesktopHost::picturesFolder(std::string* why) {
    const std::string home = pf::usableHome(why);
    if (home.empty()) return home;
    std::string answer;
    const pid_t pid = spawn({"xdg-user-dir", "PICTURES"}, &answer);
    const bool ok = finishedWell(pid);
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '/')) answer.pop_back();
    if (ok && !answer.empty() && answer.front() == '/' && answer != home) return answer;
    return home + "/Pictures";
}

void DesktopHost::poll() {
    reapOpeners();
}

// The opener runs on its own; the game does not wait for the browser.
void DesktopHost::openPage(const std::string& url) {
    reapOpeners();
    const pid_t pid = spawn({"xdg-open", url}, nullptr);
    if (pid < 0) {
        pf::logTagged(pf::LogLevel::Warning, "host", "cannot start xdg-open for %s", url.c_str());
        return;
    }
    openers_.push_back(pid);
}

// Openers hand the page on and end; those that have ended are collected, without waiting.
void DesktopHost::reapOpeners() {
    std::erase_if(openers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace desktop
