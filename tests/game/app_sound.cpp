// The one rule for effects and the sound switch, as calls on the audio player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SharedState.h"
#include "app/Sound.h"
#include "screens/HelloWorld.h"
#include "support/Harness.h"

namespace {

using Calls = std::vector<std::string>;

TEST(SharedState, AFreshProcessHasSoundOnAndNothingChosen) {
    BRIDGE_LIPS = 5;
    MUSIC = 0;
    resetSharedState();
    EXPECT_EQ(MUSIC, 1);
    for (std::int32_t v : {BRIDGE_CHAR_1, BRIDGE_CHAR_2, BRIDGE_CHAR_3, BRIDGE_HAIR, BRIDGE_EARINGS,
                           BRIDGE_TATTOO, BRIDGE_EYES, BRIDGE_EYELINER, BRIDGE_EYESHADOW,
                           BRIDGE_EYELESH, BRIDGE_EYEBROW, BRIDGE_BLUZER, BRIDGE_LIPS}) {
        EXPECT_EQ(v, 0);
    }
}

TEST(Sound, AnEffectPlaysOnceAtFullGainOnlyWhenMusicIsExactlyOne) {
    const struct {
        std::int32_t music;
        Calls calls;
    } cases[] = {
        {1, {"playEffect Button.mp3 loop=0 pitch=1.00 pan=0.00 gain=1.00 id=1"}},
        {0, {}},
        {2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.music);
        test::Harness harness;
        MUSIC = c.music;
        game::playEffect("Button.mp3");
        EXPECT_EQ(harness.audio(), c.calls);
    }
    resetSharedState();
}

TEST(Sound, TheSwitchPausesAndResumesTheMusicAndSetsTheEffectsVolume) {
    test::Harness harness;
    game::switchSoundOff();
    EXPECT_EQ(MUSIC, 0);
    game::applySoundState();
    game::switchSoundOn();
    EXPECT_EQ(MUSIC, 1);
    game::applySoundState();
    const Calls expected = {"pauseBackgroundMusic",  "setEffectsVolume 0.00",
                            "pauseBackgroundMusic",  "setEffectsVolume 0.00",
                            "resumeBackgroundMusic", "setEffectsVolume 5.00",
                            "resumeBackgroundMusic", "setEffectsVolume 5.00"};
    EXPECT_EQ(harness.audio(), expected);
    resetSharedState();
}

// A main menu built with the sound off pauses every effect; switching the sound on later
// (in a play scene) lets them go on, once. Switching on with nothing paused resumes nothing.
TEST(Sound, SwitchingOnResumesTheEffectsASilentMenuPaused) {
    test::Harness harness;
    MUSIC = 0;
    harness.run(HelloWorld::createScene());
    ASSERT_EQ(harness.audioPlayer().count("pauseAllEffects"), 1u);
    ASSERT_TRUE(harness.audioPlayer().effectsPaused());
    game::switchSoundOn();
    game::switchSoundOff();
    game::switchSoundOn();
    EXPECT_EQ(harness.audioPlayer().count("resumeAllEffects"), 1u);
    EXPECT_FALSE(harness.audioPlayer().effectsPaused());
    resetSharedState();
}

}  // namespace
