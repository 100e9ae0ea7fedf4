#pragma once

#include "platform/core/Size.h"

namespace pf {

class DrawList;

// The black curtain of a scene change: over the first half of its time it rises from clear
// to black over the old scene, over the second half it falls back over the new one.
class Fade {
  public:
    void start(double seconds);
    void stop() { active_ = false; }
    void advance(double dt) { elapsed_ += dt; }
    bool isActive() const { return active_; }
    bool finished() const;
    bool showsOldScene() const { return elapsed_ < duration_ * 0.5; }
    // 0 (clear) .. 1 (black).
    float curtainAlpha() const;
    // A black quad over the whole visible area.
    void drawCurtain(DrawList& out, Size visible) const;

  private:
    double duration_ = 0.0;
    double elapsed_ = 0.0;
    bool active_ = false;
};

}  // namespace pf
