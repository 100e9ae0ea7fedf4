/*
 * Runs the question as a child process and reports its outcome through a callback. ask() starts
 * the child and keeps the callback, poll() looks for the child's end without blocking, and
 * finish() turns the exit status into admitted or not. All of them go by pid_, which is above 0
 * exactly while a question is open. A refusal known at once is reported from inside ask(), before
 * it returns.
 */
#include "desktop/ParentalGate.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/GateExit.h"
#include "platform/io/Log.h"

extern char** environ;

namespace desktop {
namespace {

pid_t start(const std::vector<std::string>& command) {
    if (command.empty()) return -1;
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn takes argv[0] as a path and does not search PATH. The pointers borrow the
    // strings of `command`, which outlive the call.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

}  // namespace

ParentalGate::ParentalGate(std::vector<std::string> asker, Clock clock)
    : asker_(std::move(asker)), pause_(std::move(clock)) {}

// The question's process is ours: it is ended (and reaped) with the gate.
ParentalGate::~ParentalGate() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

std::vector<std::string> ParentalGate::defaultAsker() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return {(self.parent_path() / "makeover-gate").string()};
}

void ParentalGate::ask(std::function<void(bool admitted)> answered) {
    // The second caller's callback is dropped without being called.
    if (pid_ > 0) {
        pf::logTagged(pf::LogLevel::Info, "host", "gate: a question is already open");
        return;
    }
    if (pause_.refuses()) {
        answered(false);
        return;
    }
    pid_ = start(asker_);
    if (pid_ <= 0) {
        pf::logTagged(pf::LogLevel::Warning, "host", "gate: cannot start %s",
                      asker_.empty() ? "(nothing)" : asker_.front().c_str());
        answered(false);
        return;
    }
    answered_ = std::move(answered);
}

void ParentalGate::poll() {
    if (pid_ <= 0) return;
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == 0) return;  // still asking
    // Cleared before finish(), so that a callback that asks again finds no question open.
    pid_ = -1;
    finish(done == -1 ? -1 : status);
}

void ParentalGate::finish(int status) {
    // A child ended by a signal, or whose status could not be had, counts as no answer: refused,
    // but without the pause.
    const int code = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : kGateNoAnswer;
    if (code == kGateWrong) pause_.shut();
    // Moved out before the call, since the callback may itself call ask() and store a new one in
    // answered_.
    auto answered = std::move(answered_);
    answered_ = nullptr;
    if (answered) answered(code == kGateRight);
}

}  // namespace desktop
