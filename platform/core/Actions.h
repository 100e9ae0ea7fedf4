#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/core/Action.h"
#include "platform/core/Animation.h"

namespace pf {

// Factories of the actions nodes run. Every action ends exactly on its target value.
std::unique_ptr<Action> moveTo(double duration, Vec2 position);
std::unique_ptr<Action> moveBy(double duration, Vec2 delta);
std::unique_ptr<Action> scaleTo(double duration, float scale);
std::unique_ptr<Action> scaleTo(double duration, float scaleX, float scaleY);
// Takes the node's opacity to `opacity` (0 clear .. 255 opaque).
std::unique_ptr<Action> fadeTo(double duration, std::uint8_t opacity);
std::unique_ptr<Action> rotateTo(double duration, float degrees);
std::unique_ptr<Action> rotateBy(double duration, float degrees);
std::unique_ptr<Action> delay(double duration);
std::unique_ptr<Action> callback(std::function<void()> fn);
std::unique_ptr<Action> sequence(std::vector<std::unique_ptr<Action>> actions);
std::unique_ptr<Action> repeatForever(std::unique_ptr<Action> action);
// Shows the animation's frames on the Sprite it runs on (other nodes: no effect).
std::unique_ptr<Action> animate(const Animation& animation);

// Standard (Penner) easing of an interval action: bounce-out, back-in (overshoot 1.70158),
// sine-in. Non-interval actions are returned unchanged.
std::unique_ptr<Action> easeBounceOut(std::unique_ptr<Action> action);
std::unique_ptr<Action> easeBackIn(std::unique_ptr<Action> action);
std::unique_ptr<Action> easeSineIn(std::unique_ptr<Action> action);

// The easing curves themselves, t in [0, 1].
double bounceOut(double t);
double backIn(double t);
double sineIn(double t);

template <class... A>
std::unique_ptr<Action> sequence(std::unique_ptr<A>... actions) {
    std::vector<std::unique_ptr<Action>> list;
    (list.push_back(std::move(actions)), ...);
    return sequence(std::move(list));
}

}  // namespace pf
