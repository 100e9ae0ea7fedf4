// The game is played with one finger: through the phone's entry points, a second finger
// put down while the first is held is not heard at all, before or after the first lifts.
// Each play scene is played twice, once with finger A alone and once with finger B pressing
// somewhere else while A is held; the log (the game's lines and every audio call) must be
// the same at every point.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Sessions.h"
#include "TempDir.h"
#include "app/SharedState.h"
#include "app/launch/MakeoverApp.h"
#include "phone/PhoneGame.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "platform/io/LogCapture.h"
#include "platform/render/gl/OffscreenGlContext.h"
#include "scenes/dressup/DressUpScene.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scenes/spa/SpaScene.h"

namespace {

// A 3:4 surface: its pixels are design units, with y downward.
constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr float kStep = 1.0f / 60;
constexpr int kFingerA = 3;
constexpr int kFingerB = 7;

pf::Vec2 middle(const pf::Node* node) {
    const pf::Rect box = node->boundingBox();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

// Where the fingers go in a scene, in design units: A goes down, moves, moves again after B
// is down, and lifts; B goes down while A is held and lifts after A.
struct Plan {
    pf::Vec2 aDown, aMove, bDown;
};

// The play scene as the phone shows it, with a frame after every call.
class PhoneScene {
  public:
    explicit PhoneScene(const std::function<std::unique_ptr<pf::Scene>()>& make) {
        std::string error;
        context_ = pf::OffscreenGlContext::create(kWidth, kHeight, error);
        EXPECT_TRUE(context_) << error;
        resetSharedState();
        BRIDGE_CHAR_1 = 1;
        game_.setResourceDirectory(MAKEOVER_RESOURCE_DIR);
        game_.setWritableDirectory(dir_.path().c_str());
        game_.surfaceCreated(kWidth, kHeight, 2.0f);
        pf::director().replaceScene(make());
        frame();
        frame();
    }
    ~PhoneScene() { resetSharedState(); }

    template <class S>
    S& scene() {
        return *dynamic_cast<S*>(pf::director().runningScene()->children().front().get());
    }
    void down(int finger, pf::Vec2 at) {
        game_.touchDown(finger, at.x, kHeight - at.y);
        frame();
    }
    void move(int finger, pf::Vec2 at) {
        game_.touchMove(finger, at.x, kHeight - at.y);
        frame();
    }
    void up(int finger, pf::Vec2 at) {
        game_.touchUp(finger, at.x, kHeight - at.y);
        frame();
    }
    void frame() { game_.drawFrame(kStep); }

  private:
    desktop_test::TempDir dir_;
    std::unique_ptr<pf::OffscreenGlContext> context_;
    game::MakeoverApp app_;
    phone::PhoneGame game_{app_};
};

struct Case {
    const char* name;
    std::function<std::unique_ptr<pf::Scene>()> make;
    std::function<Plan(PhoneScene&)> plan;
    // What must hold once A has lifted (B still down).
    std::function<void(PhoneScene&)> afterA;
};

const Case kCases[] = {
    // A holds the shower over the face; B takes the towel.
    {"spa", SpaScene::createScene,
     [](PhoneScene& p) {
         const SpaWashPages& wash = p.scene<SpaScene>().washPages();
         return Plan{middle(wash.page(1).shower), {420, 470}, middle(wash.page(1).towel)};
     },
     [](PhoneScene& p) {
         const SpaWashPages& wash = p.scene<SpaScene>().washPages();
         EXPECT_TRUE(wash.page(1).shower->isVisible()) << "the shower is back on the panel";
         EXPECT_FALSE(wash.showerHead->isVisible());
         EXPECT_EQ(wash.page(1).showerSoundPlaying, 0);
     }},
    // A rests on the girl; B presses next.
    {"makeup", MakeUpScene::createScene,
     [](PhoneScene& p) {
         const MakeUpScene& s = p.scene<MakeUpScene>();
         return Plan{middle(s.face().girl()), middle(s.face().girl()) + pf::Vec2{10, 10},
                     middle(s.panel().nextButton())};
     },
     nullptr},
    // A presses the dress button; B the hair button.
    {"wardrobe", DressUpScene::createScene,
     [](PhoneScene& p) {
         const auto& n = p.scene<DressUpScene>().panel().nodes();
         return Plan{middle(n.dressButton), middle(n.dressButton), middle(n.hairButton)};
     },
     nullptr},
};

// Finger A's touch, with or without B pressing meanwhile; the log up to A's lift and after
// B's.
struct Logs {
    std::vector<std::string> afterA, atEnd;
};

Logs play(const Case& c, bool withB) {
    PhoneScene phone(c.make);
    const Plan plan = c.plan(phone);
    pf::LogCapture log;
    phone.down(kFingerA, plan.aDown);
    phone.move(kFingerA, plan.aMove);
    if (withB) phone.down(kFingerB, plan.bDown);
    phone.move(kFingerA, plan.aMove);
    phone.up(kFingerA, plan.aMove);
    Logs logs;
    logs.afterA = log.lines();
    if (c.afterA) c.afterA(phone);
    if (withB) {
        phone.move(kFingerB, plan.bDown + pf::Vec2{5, 5});
        phone.up(kFingerB, plan.bDown);
    }
    phone.frame();
    logs.atEnd = log.lines();
    return logs;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(PhoneSingleTouch, ASecondFingerIsNotHeardWhileTheFirstIsDown) {
    REQUIRE_OFFSCREEN_GL();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Logs alone = play(c, false);
        const Logs both = play(c, true);
        ASSERT_FALSE(alone.afterA.empty());
        EXPECT_EQ(joined(both.afterA), joined(alone.afterA));
        EXPECT_EQ(joined(both.atEnd), joined(alone.atEnd));
    }
}

}  // namespace
