#pragma once

#include <functional>

#include "platform/core/Touch.h"

namespace pf {

// Single-touch listener, owned by a node (Node::addTouchListener). A listener whose
// onBegan returns true claims the touch and then gets its moves and its end (or cancel).
// With swallow set, a claimed touch is not offered to listeners below it.
struct TouchListener {
    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;
    bool swallow = false;
};

}  // namespace pf
