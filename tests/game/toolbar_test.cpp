#include <algorithm>

#include "DressUpFixture.h"

namespace {

using game::ToolbarAction;

class ToolbarTest : public DressUpTest {
  protected:
    // Asks scene() again on each call, so after Restart has replaced the scene this gives the new
    // scene's toolbar.
    game::Toolbar const& bar() { return scene().toolbar(); }
    pf::ImageButton* button(ToolbarAction a) { return bar().button(a); }
};

TEST_F(ToolbarTest, TheColumnStartsOpenDisabledAndSlidesUnderTheSettingsButton) {
    open();
    EXPECT_TRUE(bar().isFolded());
    // The column counts as folded before it has moved: Home still stands at its open height of 225
    // and needs the following half second to reach 315.
    EXPECT_FLOAT_EQ(button(ToolbarAction::Home)->position().y, 225.0f);
    EXPECT_FALSE(button(ToolbarAction::Home)->isEnabled());
    harness.advance(0.5);
    for (ToolbarAction a : {ToolbarAction::Home, ToolbarAction::Sound, ToolbarAction::Restart,
                            ToolbarAction::Camera}) {
        EXPECT_FLOAT_EQ(button(a)->position().x, -310.0f);
        EXPECT_FLOAT_EQ(button(a)->position().y, 315.0f);
    }
    EXPECT_EQ(bar().menu()->localZOrder(), 1000);
}

TEST_F(ToolbarTest, MenuOrderPutsSettingsOnTop) {
    open();
    const auto& children = bar().menu()->children();
    // Stops the test on a wrong count, because the loop below indexes five children.
    ASSERT_EQ(children.size(), 5u);
    const int tags[] = {1005, 1004, 1003, 1002, 1001};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(children[i]->tag(), tags[i]);
}

TEST_F(ToolbarTest, AFoldedColumnCannotBePressed) {
    open();
    harness.advance(0.6);
    // Positions are offsets from the middle of the screen, (384, 512), so this touches (74, 737).
    // The folded column waits 90 higher, at 827.
    harness.tap(384 - 310, 512 + 225);  // where home stands when open
    harness.advance(0.6);
    EXPECT_EQ(harness.log().end(),
              std::find(harness.log().begin(), harness.log().end(), "game: tag=1"));
    EXPECT_TRUE(bar().isFolded());
    EXPECT_EQ(effects("Tap_Sound.mp3"), 0u);
    // Where the folded column sits, only the settings button answers.
    tapButton(ToolbarAction::Settings);
    EXPECT_FALSE(bar().isFolded());
    EXPECT_EQ(effects("Button.mp3"), 1u);
    // The same line does appear after a real press, which shows that its absence above meant
    // something.
    EXPECT_NE(harness.log().end(),
              std::find(harness.log().begin(), harness.log().end(), "game: tag=1"));
}

TEST_F(ToolbarTest, SettingsFoldsOutAndInAndATouchOnTheSceneFoldsIn) {
    DressUpScene& s = open();
    harness.advance(0.6);
    tapButton(ToolbarAction::Settings);
    harness.advance(0.6);
    EXPECT_TRUE(button(ToolbarAction::Camera)->isEnabled());
    EXPECT_FLOAT_EQ(button(ToolbarAction::Camera)->position().y, -45.0f);

    tapNode(s.figure().girl);
    EXPECT_TRUE(bar().isFolded());
    EXPECT_FALSE(button(ToolbarAction::Home)->isEnabled());
    harness.advance(0.6);
    EXPECT_FLOAT_EQ(button(ToolbarAction::Home)->position().y, 315.0f);
    EXPECT_EQ(file(s.figure().dress), "dressup_dress_01.png");  // the touch did nothing else
}

TEST_F(ToolbarTest, SoundButtonSwapsItsImageAndSwitchesSound) {
    open();
    harness.advance(0.6);
    tapButton(ToolbarAction::Settings);
    harness.advance(0.6);
    // Drops the calls made by start-up and by the Settings tap, so the counts below belong to the
    // Sound tap alone.
    harness.audioPlayer().clear();

    tapButton(ToolbarAction::Sound);
    EXPECT_EQ(MUSIC, 0);
    EXPECT_EQ(effects("Tap_Sound.mp3"), 1u);
    EXPECT_EQ(button(ToolbarAction::Sound)->normalImage()->file(), "music_off.png");
    // The two images trade places: the normal one shows the present state, the pressed one the
    // state a tap leads to.
    EXPECT_EQ(button(ToolbarAction::Sound)->pressedImage()->file(), "music_on.png");
    EXPECT_EQ(harness.audioPlayer().count("pauseBackgroundMusic"), 1u);
    EXPECT_EQ(harness.audioPlayer().count("setEffectsVolume 0.00"), 1u);
    EXPECT_TRUE(bar().foldState() == 0);  // the sound button does not fold the column

    harness.audioPlayer().clear();
    tapButton(ToolbarAction::Sound);
    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(effects("Tap_Sound.mp3"), 0u);  // switching on is silent
    EXPECT_EQ(button(ToolbarAction::Sound)->normalImage()->file(), "music_on.png");
    EXPECT_EQ(harness.audioPlayer().count("resumeBackgroundMusic"), 1u);
    EXPECT_EQ(harness.audioPlayer().count("setEffectsVolume 5.00"), 1u);
}

TEST_F(ToolbarTest, BuiltWithSoundOffTheButtonShowsMusicOffAndMusicStaysPaused) {
    // Set before open(), since the state is read while the scene is being built.
    MUSIC = 0;
    open();
    EXPECT_EQ(button(ToolbarAction::Sound)->normalImage()->file(), "music_off.png");
    EXPECT_EQ(harness.audioPlayer().count("pauseBackgroundMusic"), 1u);
    EXPECT_EQ(harness.audioPlayer().count("resumeBackgroundMusic"), 0u);
}

TEST_F(ToolbarTest, RestartKeepsTheCharacterAndMakeupAndStartsFolded) {
    BRIDGE_LIPS = 4;
    open();
    harness.advance(0.6);
    tapButton(ToolbarAction::Settings);
    harness.advance(0.6);
    DressUpScene* before = &scene();
    tapButton(ToolbarAction::Restart);
    harness.advance(0.6);
    DressUpScene& after = scene();
    EXPECT_NE(&after, before);
    EXPECT_EQ(BRIDGE_CHAR_1, 1);
    EXPECT_EQ(BRIDGE_LIPS, 4);
    EXPECT_EQ(file(after.figure().lipsLayer), "dressup_lips_04.png");
    EXPECT_TRUE(after.toolbar().isFolded());
}

}  // namespace
