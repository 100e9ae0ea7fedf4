/*
 * Keeps the moment until which the gate stays shut and compares it with the given clock at each
 * query.
 */
#include "host/GatePause.h"

#include <utility>

#include "platform/io/Log.h"

namespace host {

GatePause::GatePause(Clock clock) : clock_(std::move(clock)) {}

void GatePause::shut() {
    shutUntil_ = clock_() + kAfterWrongAnswer;
    pf::logTagged(pf::LogLevel::Info, "host", "gate: wrong answer, shut for %lld s",
                  static_cast<long long>(kAfterWrongAnswer.count()));
}

long long GatePause::secondsLeft() const {
    const auto now = clock_();
    if (now >= shutUntil_) return 0;
    // Rounded up, 0.2 s left still counts as 1, so refuses() sees 0 only once the pause is over.
    return std::chrono::ceil<std::chrono::seconds>(shutUntil_ - now).count();
}

bool GatePause::refuses() const {
    const long long left = secondsLeft();
    if (left == 0) return false;
    pf::logTagged(pf::LogLevel::Info, "host", "gate: shut for %lld s more after a wrong answer",
                  left);
    return true;
}

}  // namespace host
