// Penner's easing equations and the action that applies one to an interval action.

#include <cmath>
#include <numbers>

#include "platform/core/Actions.h"

namespace pf {

double bounceOut(double t) {
    constexpr double k = 7.5625;
    if (t < 1.0 / 2.75) return k * t * t;
    if (t < 2.0 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

double backIn(double t) {
    constexpr double overshoot = 1.70158;
    return t * t * ((overshoot + 1.0) * t - overshoot);
}

double sineIn(double t) {
    return 1.0 - std::cos(t * std::numbers::pi / 2.0);
}

namespace {

using Curve = double (*)(double);

// Same duration as the inner action; its progress goes through the curve. The end is
// exactly the inner action's end value whatever the curve gives at 1.
class Ease final : public IntervalAction {
  public:
    Ease(std::unique_ptr<IntervalAction> inner, Curve curve)
        : IntervalAction(inner->duration()), inner_(std::move(inner)), curve_(curve) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        inner_->start(target);
    }
    void update(double t) override { inner_->update(t >= 1.0 ? 1.0 : curve_(t)); }

    std::unique_ptr<Action> clone() const override {
        auto copy = inner_->clone();
        auto* interval = static_cast<IntervalAction*>(copy.release());
        return std::make_unique<Ease>(std::unique_ptr<IntervalAction>(interval), curve_);
    }

  private:
    std::unique_ptr<IntervalAction> inner_;
    Curve curve_;
};

std::unique_ptr<Action> ease(std::unique_ptr<Action> action, Curve curve) {
    auto* interval = dynamic_cast<IntervalAction*>(action.get());
    if (!interval) return action;
    action.release();
    return std::make_unique<Ease>(std::unique_ptr<IntervalAction>(interval), curve);
}

}  // namespace

std::unique_ptr<Action> easeBounceOut(std::unique_ptr<Action> action) {
    return ease(std::move(action), bounceOut);
}

std::unique_ptr<Action> easeBackIn(std::unique_ptr<Action> action) {
    return ease(std::move(action), backIn);
}

std::unique_ptr<Action> easeSineIn(std::unique_ptr<Action> action) {
    return ease(std::move(action), sineIn);
}

}  // namespace pf
