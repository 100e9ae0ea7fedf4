#include "desktop/ScriptPlayer.h"

#include <cmath>

#include "platform/core/Director.h"
#include "platform/io/Log.h"

namespace desktop {

namespace {

using Kind = ScriptCommand::Kind;

constexpr double kFramesPerSecond = 60.0;  // 1 / ScriptPlayer::kStep

// round(S * 60) in double precision: dividing by the float step instead turns 0.025 s
// (1.5 frames) into 1.4999999 frames, rounded down to 1.
long framesFor(double seconds) {
    // A time under half a frame gives 0: 0.008 s is 0.48 frames. Such waits must be skipped, not
    // fed.
    return std::lround(seconds * kFramesPerSecond);
}

constexpr int kTouchId = 0;

}  // namespace

ScriptPlayer::ScriptPlayer(Script script, pf::Director& director, ShotTaker takeShot)
    : script_(std::move(script)), director_(director), takeShot_(std::move(takeShot)) {}

const ScriptCommand* ScriptPlayer::current() const {
    return next_ < script_.commands.size() ? &script_.commands[next_] : nullptr;
}

void ScriptPlayer::finishCommand() {
    ++next_;
    frameInCommand_ = 0;
}

pf::Vec2 ScriptPlayer::toView(float x, float y) const {
    return director_.view().drawingToView({x, y});
}

void ScriptPlayer::skipZeroWaits() {
    while (const ScriptCommand* cmd = current()) {
        if (cmd->kind != Kind::Wait || framesFor(cmd->seconds) != 0) break;
        finishCommand();
    }
}

bool ScriptPlayer::beforeFrame() {
    skipZeroWaits();
    const ScriptCommand* cmd = current();
    // Quit is never passed, so every later call returns false too.
    if (cmd == nullptr || cmd->kind == Kind::Quit) return false;
    // A shot before anything was drawn (the script's first command) waits for one frame,
    // drawn without input, and is taken after it.
    if (cmd->kind != Kind::Shot) feed(*cmd);
    return true;
}

void ScriptPlayer::feed(const ScriptCommand& cmd) {
    const long frame = frameInCommand_++;
    long total = 1;
    switch (cmd.kind) {
        case Kind::Wait:
            total = framesFor(cmd.seconds);
            break;
        case Kind::Tap:
            total = 2;
            if (frame == 0)
                director_.touchDown(kTouchId, toView(cmd.x1, cmd.y1));
            else
                director_.touchUp(kTouchId, toView(cmd.x1, cmd.y1));
            break;
        case Kind::Down:
            director_.touchDown(kTouchId, toView(cmd.x1, cmd.y1));
            break;
        case Kind::Move:
            director_.touchMove(kTouchId, toView(cmd.x1, cmd.y1));
            break;
        case Kind::Up:
            director_.touchUp(kTouchId, toView(cmd.x1, cmd.y1));
            break;
        case Kind::Drag: {
            const long moves = framesFor(cmd.seconds);
            total = moves + 2;
            if (frame == 0) {
                director_.touchDown(kTouchId, toView(cmd.x1, cmd.y1));
            } else if (frame <= moves) {
                const float t = static_cast<float>(frame) / static_cast<float>(moves);
                director_.touchMove(kTouchId, toView(cmd.x1 + (cmd.x2 - cmd.x1) * t,
                                                     cmd.y1 + (cmd.y2 - cmd.y1) * t));
            } else {
                director_.touchUp(kTouchId, toView(cmd.x2, cmd.y2));
            }
            break;
        }
        case Kind::KeyBack:
            director_.keyDown(pf::KeyCode::Back);
            director_.keyUp(pf::KeyCode::Back);
            break;
        case Kind::Shot:
        case Kind::Quit:
            break;
    }
    if (frameInCommand_ >= total) finishCommand();
}

// As afterDraw goes: past the zero waits, to a shot or not.
bool ScriptPlayer::shotDue() const {
    // Scans with its own index, so asking leaves the cursor where it is.
    for (size_t i = next_; i < script_.commands.size(); ++i) {
        const ScriptCommand& cmd = script_.commands[i];
        if (cmd.kind == Kind::Shot) return true;
        if (cmd.kind != Kind::Wait || framesFor(cmd.seconds) != 0) return false;
    }
    return false;
}

void ScriptPlayer::afterDraw() {
    skipZeroWaits();
    while (const ScriptCommand* cmd = current()) {
        if (cmd->kind != Kind::Shot) break;
        if (!takeShot_(cmd->file)) {
            pf::logTagged(pf::LogLevel::Error, "script", "%s:%d: cannot save %s",
                          script_.path.c_str(), cmd->line, cmd->file.c_str());
            ok_ = false;
        }
        // A failed shot is passed as well, so the session goes on. Consecutive shots all show the
        // same frame.
        finishCommand();
        skipZeroWaits();
    }
}

}  // namespace desktop
