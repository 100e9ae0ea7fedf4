#pragma once

#include "platform/base/Vec2.h"
#include "platform/core/KeyCode.h"
#include "platform/core/Size.h"

namespace pf {

class DrawList;

// Something drawn over the running scene that takes every touch and key while it is shown
// (the grown-ups' question): the scene underneath gets none, and its frames go on. Its
// owner shows it with Director::showOverlay and hides it before it goes.
class Overlay {
  public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    virtual ~Overlay() = default;
    // Adds its shapes over the scene, in the drawing space of the visible area `visible`.
    virtual void draw(DrawList& list, Size visible) = 0;
    // The single touch, in drawing coordinates. A touch the scene had when it was shown is
    // cancelled for the scene; its later phases come here like any other's.
    virtual void touch(TouchPhase phase, Vec2 location) = 0;
    virtual void key(KeyCode key, bool pressed) = 0;
};

}  // namespace pf
