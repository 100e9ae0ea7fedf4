// Move, scale, rotate, fade and delay: interval actions that take one property of the node from
// its value at start to an end value in a straight line. One class drives them all from
// a table of properties.

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/core/Actions.h"
#include "platform/core/Node.h"

namespace pf {

namespace {

using Pair = std::array<float, 2>;

struct Property {
    Pair (*read)(const Node&);
    void (*write)(Node&, Pair);
};

constexpr Property kPosition{[](const Node& n) {
                                 return Pair{n.position().x, n.position().y};
                             },
                             [](Node& n, Pair v) { n.setPosition(v[0], v[1]); }};
constexpr Property kScale{[](const Node& n) {
                              return Pair{n.scaleX(), n.scaleY()};
                          },
                          [](Node& n, Pair v) { n.setScale(v[0], v[1]); }};
constexpr Property kOpacity{
    [](const Node& n) {
        return Pair{static_cast<float>(n.opacity()), 0.0f};
    },
    [](Node& n, Pair v) { n.setOpacity(static_cast<std::uint8_t>(std::lround(v[0]))); }};
constexpr Property kRotation{[](const Node& n) {
                                 return Pair{n.rotation(), 0.0f};
                             },
                             [](Node& n, Pair v) { n.setRotation(v[0]); }};

class Tween final : public IntervalAction {
  public:
    // relative: `value` is added to the start value instead of being the end value.
    Tween(double duration, const Property& property, Pair value, bool relative)
        : IntervalAction(duration), property_(property), value_(value), relative_(relative) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        from_ = property_.read(target);
        to_ = relative_ ? Pair{from_[0] + value_[0], from_[1] + value_[1]} : value_;
    }

    // Computed in double and narrowed; t = 1 writes the end value itself.
    void update(double t) override {
        if (!target_) return;
        if (t >= 1.0) {
            property_.write(*target_, to_);
            return;
        }
        Pair v;
        for (size_t i = 0; i < 2; ++i) {
            v[i] = static_cast<float>(from_[i] + (double(to_[i]) - from_[i]) * t);
        }
        property_.write(*target_, v);
    }

    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Tween>(duration_, property_, value_, relative_);
    }

  private:
    Property property_;
    Pair value_;
    bool relative_;
    Pair from_{};
    Pair to_{};
};

class Delay final : public IntervalAction {
  public:
    using IntervalAction::IntervalAction;
    void update(double) override {}
    std::unique_ptr<Action> clone() const override { return std::make_unique<Delay>(duration_); }
};

}  // namespace

std::unique_ptr<Action> moveTo(double duration, Vec2 position) {
    return std::make_unique<Tween>(duration, kPosition, Pair{position.x, position.y}, false);
}

std::unique_ptr<Action> moveBy(double duration, Vec2 delta) {
    return std::make_unique<Tween>(duration, kPosition, Pair{delta.x, delta.y}, true);
}

std::unique_ptr<Action> scaleTo(double duration, float scale) {
    return std::make_unique<Tween>(duration, kScale, Pair{scale, scale}, false);
}

std::unique_ptr<Action> scaleTo(double duration, float scaleX, float scaleY) {
    return std::make_unique<Tween>(duration, kScale, Pair{scaleX, scaleY}, false);
}

std::unique_ptr<Action> fadeTo(double duration, std::uint8_t opacity) {
    return std::make_unique<Tween>(duration, kOpacity, Pair{static_cast<float>(opacity), 0.0f},
                                   false);
}

std::unique_ptr<Action> rotateTo(double duration, float degrees) {
    return std::make_unique<Tween>(duration, kRotation, Pair{degrees, 0.0f}, false);
}

std::unique_ptr<Action> rotateBy(double duration, float degrees) {
    return std::make_unique<Tween>(duration, kRotation, Pair{degrees, 0.0f}, true);
}

std::unique_ptr<Action> delay(double duration) {
    return std::make_unique<Delay>(duration);
}

}  // namespace pf
