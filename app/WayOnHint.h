#pragma once

#include <functional>
#include <memory>

#include "platform/base/Vec2.h"
#include "platform/core/Node.h"

namespace pf {
class Action;
class ParticleEmitter;
}  // namespace pf

namespace game {

// How the way on is shown: the quiet spells before it shows, and the pulse and glints.
struct WayOnHintStyle {
    float quietSeconds;   // without a touch, anywhere
    float endSeconds;     // when the screen has nothing new to offer
    float grow;           // the pulse's largest scale, as a multiple of the resting one
    double swellSeconds;  // up, and the same again back down
    double pauseSeconds;  // at rest between two pulses
    const char* glints;   // particle definition burst at each pulse's height
};

inline constexpr WayOnHintStyle kWayOnHint{10.0f, 3.0f, 1.12f, 0.45, 0.6, "Hint_Sparkle.plist"};

// Shows a child who has stopped finding her way where it goes on: after a quiet spell the
// node that leads on pulses gently, with a few glints, until the next touch anywhere; the
// next quiet spell brings it back.
//
// It sits above everything its screen builds and hears every touch first without
// swallowing it: each still reaches the toolbar and the screen as before, and the pulsing
// node is back at its resting scale before they see it. A quiet spell starts when the
// finger lifts. The pulse changes the node's scale alone and ends
// exactly on the scale it began with; position and opacity are never touched. It makes no
// sound.
class WayOnHint final : public pf::Node {
  public:
    struct Source {
        std::function<pf::Node*()> target;  // what leads on now; null: nothing to show
        std::function<bool()> atEnd;        // nothing new to offer: the shorter spell
    };

    static std::unique_ptr<WayOnHint> create(Source source,
                                             const WayOnHintStyle& style = kWayOnHint);
    // The stacking order that puts it above a play scene's toolbar.
    static constexpr int kZ = 1001;

    bool isShowing() const { return target_ != nullptr; }
    pf::Node* target() const { return target_; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

  private:
    WayOnHint(Source source, const WayOnHintStyle& style);
    void show(pf::Node* target);
    void hide();
    void glint();

    Source source_;
    const WayOnHintStyle& style_;
    float quiet_ = 0;  // since the last finger lifted
    bool touching_ = false;
    pf::Node* target_ = nullptr;
    pf::Vec2 restingScale_;
    pf::Action* pulse_ = nullptr;
    pf::ParticleEmitter* glints_ = nullptr;
};

}  // namespace game
