#pragma once

#include <chrono>
#include <functional>

namespace host {

// The pause after a wrong answer to the grown-ups' question: for kAfterWrongAnswer the gate
// stays shut without asking, so that a child cannot try again and again. Closing the
// question without an answer costs no pause. Both hosts' gates keep one.
class GatePause {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::seconds kAfterWrongAnswer{30};

    explicit GatePause(Clock clock = std::chrono::steady_clock::now);

    // A wrong answer was given now: shut, and say so in the log.
    void shut();
    // Whole seconds (rounded up) until the gate asks again; 0 when it asks now.
    long long secondsLeft() const;
    // True (and said in the log) while shut.
    bool refuses() const;

  private:
    Clock clock_;
    std::chrono::steady_clock::time_point shutUntil_{};
};

}  // namespace host
