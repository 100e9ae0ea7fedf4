#include "script/ScriptPlayer.h"

#include <cmath>

#include "platform/core/Director.h"
#include "platform/io/Log.h"

namespace script {

namespace {

using Kind = ScriptCommand::Kind;

constexpr double kFramesPerSecond = 60.0;  // 1 / ScriptPlayer::kStep

// round(S * 60) in double precision: dividing by the float step instead turns 0.025 s
// (1.5 frames) into 1.4999999 frames, rounded down to 1.
long framesFor(double seconds) {
    return std::lround(seconds * kFramesPerSecond);
}

constexpr int kTouchId = 0;

// The script's points become the view's pixels, as a mouse gives them.
class DirectorInput final : public ScriptInput {
  public:
    DirectorInput(pf::Director& director, ScriptPlayer::Resizer resize)
        : director_(director), resize_(std::move(resize)) {}
    void touchDown(int id, pf::Vec2 point) override { director_.touchDown(id, toView(point)); }
    void touchMove(int id, pf::Vec2 point) override { director_.touchMove(id, toView(point)); }
    void touchUp(int id, pf::Vec2 point) override { director_.touchUp(id, toView(point)); }
    void backKey() override {
        director_.keyDown(pf::KeyCode::Back);
        director_.keyUp(pf::KeyCode::Back);
    }

    void resize(int width, int height) override {
        if (resize_) {
            resize_(width, height);
        } else {
            ScriptInput::resize(width, height);
        }
    }

  private:
    pf::Vec2 toView(pf::Vec2 point) const { return director_.view().drawingToView(point); }
    pf::Director& director_;
    ScriptPlayer::Resizer resize_;
};

}  // namespace

void ScriptInput::resize(int width, int height) {
    pf::logTagged(pf::LogLevel::Warning, "script", "size %d %d: this host cannot resize; ignored",
                  width, height);
}

ScriptPlayer::ScriptPlayer(Script script, pf::Director& director, ShotTaker takeShot,
                           Resizer resize)
    : script_(std::move(script)),
      ownInput_(std::make_unique<DirectorInput>(director, std::move(resize))),
      input_(*ownInput_),
      takeShot_(std::move(takeShot)) {}

ScriptPlayer::ScriptPlayer(Script script, ScriptInput& input, ShotTaker takeShot)
    : script_(std::move(script)), input_(input), takeShot_(std::move(takeShot)) {}

ScriptPlayer::~ScriptPlayer() = default;

const ScriptCommand* ScriptPlayer::current() const {
    return next_ < script_.commands.size() ? &script_.commands[next_] : nullptr;
}

void ScriptPlayer::finishCommand() {
    ++next_;
    frameInCommand_ = 0;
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
                input_.touchDown(kTouchId, {cmd.x1, cmd.y1});
            else
                input_.touchUp(kTouchId, {cmd.x1, cmd.y1});
            break;
        case Kind::Down:
            input_.touchDown(kTouchId, {cmd.x1, cmd.y1});
            break;
        case Kind::Move:
            input_.touchMove(kTouchId, {cmd.x1, cmd.y1});
            break;
        case Kind::Up:
            input_.touchUp(kTouchId, {cmd.x1, cmd.y1});
            break;
        case Kind::Drag: {
            const long moves = framesFor(cmd.seconds);
            total = moves + 2;
            if (frame == 0) {
                input_.touchDown(kTouchId, {cmd.x1, cmd.y1});
            } else if (frame <= moves) {
                const float t = static_cast<float>(frame) / static_cast<float>(moves);
                input_.touchMove(kTouchId,
                                 {cmd.x1 + (cmd.x2 - cmd.x1) * t, cmd.y1 + (cmd.y2 - cmd.y1) * t});
            } else {
                input_.touchUp(kTouchId, {cmd.x2, cmd.y2});
            }
            break;
        }
        case Kind::KeyBack:
            input_.backKey();
            break;
        case Kind::Size:
            input_.resize(static_cast<int>(cmd.x1), static_cast<int>(cmd.y1));
            break;
        case Kind::Shot:
        case Kind::Quit:
            break;
    }
    if (frameInCommand_ >= total) finishCommand();
}

// As afterDraw goes: past the zero waits, to a shot or not.
bool ScriptPlayer::shotDue() const {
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
        finishCommand();
        skipZeroWaits();
    }
}

}  // namespace script
