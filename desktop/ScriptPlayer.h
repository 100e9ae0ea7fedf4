#pragma once

#include <functional>
#include <string>

#include "desktop/Script.h"
#include "platform/core/Vec2.h"

namespace pf {
class Director;
}

namespace desktop {

// Plays a scripted session one frame at a time, at a fixed step of 1/60 s:
//   beforeFrame()  feeds this frame's input (returns false once the session is over),
//   the frame is stepped and drawn,
//   afterDraw()    takes the screenshots due, before the frame is presented.
// Frames per command: wait S = round(S * 60); tap = 2 (down, up); down, move, up, key = 1;
// drag = 2 + round(S * 60) (down, the moves, up); shot = 0 (of the frame just drawn; a shot
// that opens the script gets one frame drawn without input first).
class ScriptPlayer {
  public:
    using ShotTaker = std::function<bool(const std::string& path)>;
    static constexpr float kStep = 1.0f / 60.0f;

    ScriptPlayer(Script script, pf::Director& director, ShotTaker takeShot);

    bool beforeFrame();
    // After beforeFrame: afterDraw will take a shot of the frame about to be drawn.
    bool shotDue() const;
    void afterDraw();
    // False once a shot failed; the program then exits with an error.
    bool ok() const { return ok_; }

  private:
    const ScriptCommand* current() const;
    void finishCommand();
    void skipZeroWaits();
    void feed(const ScriptCommand& cmd);
    pf::Vec2 toView(float x, float y) const;

    Script script_;
    pf::Director& director_;
    ShotTaker takeShot_;
    size_t next_ = 0;
    long frameInCommand_ = 0;
    bool ok_ = true;
};

}  // namespace desktop
