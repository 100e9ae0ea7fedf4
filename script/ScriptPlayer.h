#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Vec2.h"
#include "script/Script.h"

namespace pf {
class Director;
}

namespace script {

// Where a session's input goes, at the script's points (drawing units of the visible
// area, y up). The desktop hands it to the director; a phone host turns it into the
// surface's pixels first.
class ScriptInput {
  public:
    virtual ~ScriptInput() = default;
    virtual void touchDown(int id, pf::Vec2 point) = 0;
    virtual void touchMove(int id, pf::Vec2 point) = 0;
    virtual void touchUp(int id, pf::Vec2 point) = 0;
    virtual void backKey() = 0;
    // The window (or surface) takes a new size in pixels; a host that cannot says so.
    virtual void resize(int width, int height);
};

// Plays a scripted session one frame at a time, at a fixed step of 1/60 s:
//   beforeFrame()  feeds this frame's input (returns false once the session is over),
//   the frame is stepped and drawn,
//   afterDraw()    takes the screenshots due, before the frame is presented.
// Frames per command: wait S = round(S * 60); tap = 2 (down, up); down, move, up, key = 1;
// drag = 2 + round(S * 60) (down, the moves, up); size = 1 (before that frame's update);
// shot = 0 (of the frame just drawn; a shot
// that opens the script gets one frame drawn without input first).
class ScriptPlayer {
  public:
    using ShotTaker = std::function<bool(const std::string& path)>;
    static constexpr float kStep = 1.0f / 60.0f;

    using Resizer = std::function<void(int width, int height)>;
    // Input straight to the director, through its view; `resize` gives the window a new size.
    ScriptPlayer(Script script, pf::Director& director, ShotTaker takeShot, Resizer resize = {});
    // Input to `input`, which outlives the player.
    ScriptPlayer(Script script, ScriptInput& input, ShotTaker takeShot);
    ~ScriptPlayer();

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

    Script script_;
    std::unique_ptr<ScriptInput> ownInput_;  // the director's, when given one
    ScriptInput& input_;
    ShotTaker takeShot_;
    size_t next_ = 0;
    long frameInCommand_ = 0;
    bool ok_ = true;
};

}  // namespace script
