#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace desktop_test {

// An X server of the test's own (Xvfb) on the first free display from :90, so that the
// program opens a real window without the machine's display; ended with the object.
class XServer {
  public:
    // `screen` is "WIDTHxHEIGHTxDEPTH"; `logFile` takes the server's output.
    XServer(const std::string& screen, const std::string& logFile);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool running() const { return pid_ > 0; }
    // "DISPLAY=:N", for a program's environment.
    std::string displayVariable() const { return "DISPLAY=:" + std::to_string(number_); }

  private:
    pid_t pid_ = -1;
    int number_ = 0;
};

// True when `program` is found on the PATH.
bool onPath(const std::string& program);

// Starts `args` (the first found on the PATH) with `env` ("NAME=value") before this
// process's environment; standard output to `out`, standard error to `out`.err.
pid_t startProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                   const std::string& out);
// Asks it to end (SIGTERM), then makes it (SIGKILL) after a few seconds; reaps it.
void stopProgram(pid_t pid);

}  // namespace desktop_test
