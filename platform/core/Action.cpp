#include "platform/core/Action.h"

#include <algorithm>

namespace pf {

namespace {
// Steps are summed in double; a duration counts as reached this close to it, so that
// 30 steps of 1/60 s end a 0.5 s action whatever the rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Action::start(Node& target) {
    target_ = &target;
}

void IntervalAction::start(Node& target) {
    Action::start(target);
    elapsed_ = 0.0;
    started_ = true;
}

void IntervalAction::step(double dt) {
    elapsed_ += dt;
    if (reachedEnd()) {
        update(1.0);
    } else {
        update(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    }
}

bool IntervalAction::reachedEnd() const {
    return started_ && elapsed_ + kTimeEpsilon >= duration_;
}

bool IntervalAction::isDone() const {
    return reachedEnd();
}

double IntervalAction::overshoot() const {
    return reachedEnd() ? std::max(0.0, elapsed_ - duration_) : 0.0;
}

}  // namespace pf
