#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "host/Gate.h"
#include "host/GatePause.h"

namespace desktop {

// The grown-ups' gate. The question is asked by a program of its own (makeover-gate, see
// host/GateQuestion.h), started without waiting for it: the game's frames and a request to quit
// go on while the question is open. Its answer is collected by poll(). A wrong answer
// shuts the gate for kPauseAfterWrongAnswer (a child cannot try again and again); closing
// the boxes only keeps it shut this time. Asking while a question is open puts no second
// one (the first one's answer stands). Destroying the gate withdraws an open question.
class ParentalGate final : public host::Gate {
  public:
    using Clock = host::GatePause::Clock;
    static constexpr std::chrono::seconds kPauseAfterWrongAnswer =
        host::GatePause::kAfterWrongAnswer;

    // `asker`: the command line of the asking program, which exits with a GateExit.
    explicit ParentalGate(std::vector<std::string> asker,
                          Clock clock = std::chrono::steady_clock::now);
    ~ParentalGate() override;
    ParentalGate(const ParentalGate&) = delete;
    ParentalGate& operator=(const ParentalGate&) = delete;

    void ask(std::function<void(bool admitted)> answered) override;
    void poll() override;
    bool asking() const { return pid_ > 0; }

    // makeover-gate, next to the running program.
    static std::vector<std::string> defaultAsker();

  private:
    void finish(int status);

    std::vector<std::string> asker_;
    pid_t pid_ = -1;
    std::function<void(bool)> answered_;
    host::GatePause pause_;
};

}  // namespace desktop
