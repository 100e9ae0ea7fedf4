// The main menu: the play button's late arrival, the host buttons, the back key and music.
#include "ShellFixture.h"
#include "screens/HelloWorld.h"
#include "screens/Select_Charcter.h"
#include "screens/ShellPlacement.h"

namespace {

using MainMenuTest = ShellTest;
using game::shell::kPlayButton;

// The play button rises from below only 3 s after the menu was built.
TEST_F(MainMenuTest, ThePlayButtonAnswersOnlyOnceItHasRisen) {
    boot();
    harness().run(HelloWorld::createScene());
    harness().advance(1.0);
    tapAt(kPlayButton);
    harness().advance(2.5);
    EXPECT_EQ(effects(), 0u);
    EXPECT_NE(running<HelloWorld>(), nullptr);

    harness().advance(2.0);  // landed at 5 s
    EXPECT_EQ(node("playBtn")->position(), restOf(kPlayButton));
    tapAt(kPlayButton);
    EXPECT_EQ(effects("Button Tap.wav"), 1u);
    harness().advance(2.0);
    EXPECT_NE(running<Select_Charcter>(), nullptr);
}

TEST_F(MainMenuTest, SmallButtonsAndTheBackKeyGoToTheHost) {
    boot();
    harness().run(HelloWorld::createScene());
    tapNode("moreGamesBtn");
    tapNode("rateBtn");
    harness().back();
    const std::vector<std::string> expected = {"OpenMoreGame", "openRateGame", "BackButtonClicked"};
    EXPECT_EQ(host.calls(), expected);
    EXPECT_EQ(effects("Button Tap.wav"), 2u);
    harness().advance(1.0);
    EXPECT_NE(running<HelloWorld>(), nullptr);
}

TEST_F(MainMenuTest, LogsWhereATouchEndsAndThatOneWasCancelled) {
    boot();
    harness().run(HelloWorld::createScene());
    harness().tap(100, 900);
    EXPECT_TRUE(logged("game: x==>100.000000,y==>900.000000"));
    harness().down(100, 900);
    harness().step();
    harness().director().touchCancel(0);
    harness().step();
    EXPECT_TRUE(logged("game: touch cancelled"));
}

TEST_F(MainMenuTest, StartsTheTrackOnlyWithSoundOn) {
    const struct {
        std::int32_t music;
        std::vector<std::string> calls;
    } cases[] = {
        {1,
         {"resumeAllEffects", "resumeBackgroundMusic",
          "playBackgroundMusic news_intro.mp3 loop=1"}},
        {0, {"pauseAllEffects", "pauseBackgroundMusic"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.music);
        MUSIC = c.music;
        boot();
        harness().run(HelloWorld::createScene());
        EXPECT_EQ(harness().audio(), c.calls);
    }
}

// On a tall screen everything stretches with sx but the two small buttons keep their
// absolute places.
TEST_F(MainMenuTest, SmallButtonsKeepAbsolutePlacesOnATallScreen) {
    boot(1080, 1920);
    harness().run(HelloWorld::createScene());
    EXPECT_EQ(node("rateBtn")->position(), restOf(game::shell::kRateButton));
    EXPECT_EQ(node("rateBtn")->scaleX(), 0.75f);
    EXPECT_EQ(node("rateBtn")->scaleY(), static_cast<float>(0.8 * 1.0f));
    EXPECT_EQ(node("bg")->position(), pf::Vec2(288, 512));
}

}  // namespace
