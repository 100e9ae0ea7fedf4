// The splash: the loading bar's travel on two screen shapes and the hand-over at 8 s.
#include "ShellFixture.h"
#include "app/launch/MakeoverApp.h"
#include "platform/core/Sprite.h"
#include "screens/HelloWorld.h"
#include "screens/ShellPlacement.h"
#include "screens/Spash_Screen.h"

namespace {

using SplashTest = ShellTest;

struct BarCase {
    int frameWidth, frameHeight;
    float sx, startX, endX;
    const char* sizeLog;
};

// The fill is narrowed with the screen but always travels 400 absolute units, ending
// centred under the frame.
TEST_F(SplashTest, TheFillSlidesFourHundredUnitsToTheCentreInSixSeconds) {
    const BarCase cases[] = {
        {768, 1024, 1.0f, -16, 384, "game: visiablesize x: 768.000000 y: 1024.000000"},
        {1080, 1920, 0.75f, -112, 288, "game: visiablesize x: 576.000000 y: 1024.000000"},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.frameWidth);
        boot(c.frameWidth, c.frameHeight);
        harness().run(Spash_Screen::createScene());
        EXPECT_TRUE(logged(c.sizeLog));
        pf::Sprite* fill = node<pf::Sprite>("barFill");
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->position(), pf::Vec2(c.startX, restOf(game::shell::kBarFill).y));
        EXPECT_EQ(fill->scaleX(), c.sx);
        harness().advance(3.0);
        EXPECT_GT(fill->position().x, c.startX);
        EXPECT_LT(fill->position().x, c.endX);
        harness().advance(3.0);
        EXPECT_EQ(fill->position(), pf::Vec2(c.endX, restOf(game::shell::kBarFill).y));
    }
}

// Touches are followed but change nothing; the menu comes at 8 s and not a frame before
// the frame after the one that reaches 8 s.
TEST_F(SplashTest, HandsOverToTheMainMenuAtEightSecondsWhateverIsTouched) {
    boot();
    game::MakeoverApp app;
    ASSERT_TRUE(harness().launch(app));
    ASSERT_NE(running<Spash_Screen>(), nullptr);
    harness().tap(384, 200);
    harness().back();
    EXPECT_TRUE(logged("game: x==>384.000000,y==>200.000000"));
    const int framesToEight = 8 * 60;
    harness().step(framesToEight - static_cast<int>(harness().director().frameCount()));
    EXPECT_NE(running<Spash_Screen>(), nullptr);
    harness().step();
    EXPECT_NE(running<HelloWorld>(), nullptr);
    EXPECT_FALSE(harness().director().inTransition());
}

}  // namespace
