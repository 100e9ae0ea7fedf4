/*
 * Holds a node's key callbacks; the dispatcher skips an empty one.
 */
#pragma once

#include <functional>

#include "platform/core/KeyCode.h"

namespace pf {

struct KeyListener {
    std::function<void(KeyCode)> onPressed;
    std::function<void(KeyCode)> onReleased;
};

}  // namespace pf
