/*
 * Runs one fixed list of audio calls through a recorder and compares the lines it keeps, the log
 * lines it causes and the ids it returns with expected values. The session helper and the list of
 * lines belong together: each entry is the text of the call in the same place, so a change to one
 * needs the same change to the other. The volume test asks two players for the same values and
 * expects the same clamped results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/NullAudioPlayer.h"
#include "platform/audio/RecordingAudioPlayer.h"
#include "platform/io/LogCapture.h"

namespace {

// What the game does from the main menu through a spa shower and the sound switch.
void playTypicalSession(pf::AudioPlayer& audio) {
    audio.resumeAllEffects();
    audio.resumeBackgroundMusic();
    audio.playBackgroundMusic("news_intro.mp3", true);
    audio.playEffect("Button Tap.wav", false, 1.0f, 0.0f, 1.0f);
    const unsigned shower = audio.playEffect("Shower.mp3", true, 1.0f, 0.0f, 1.0f);
    audio.stopEffect(shower);
    audio.pauseBackgroundMusic();
    audio.setEffectsVolume(0.0f);
    audio.setEffectsVolume(5.0f);
    audio.pauseAllEffects();
    audio.stopBackgroundMusic();
}

// The ids count from 1 because each session starts on a new recorder, and the shower's id 2 comes
// back in its stopEffect line. The volume line keeps the 5.00 that was asked for, not the clamped
// 1.00.
const std::vector<std::string> typicalSessionLines = {
    "resumeAllEffects",
    "resumeBackgroundMusic",
    "playBackgroundMusic news_intro.mp3 loop=1",
    "playEffect Button Tap.wav loop=0 pitch=1.00 pan=0.00 gain=1.00 id=1",
    "playEffect Shower.mp3 loop=1 pitch=1.00 pan=0.00 gain=1.00 id=2",
    "stopEffect 2",
    "pauseBackgroundMusic",
    "setEffectsVolume 0.00",
    "setEffectsVolume 5.00",
    "pauseAllEffects",
    "stopBackgroundMusic",
};

TEST(RecordingAudioPlayer, RecordsEveryCallAsOneLineInOrder) {
    pf::RecordingAudioPlayer audio;
    playTypicalSession(audio);
    EXPECT_EQ(audio.calls(), typicalSessionLines);
    EXPECT_EQ(audio.count("playEffect"), 2u);
    EXPECT_EQ(audio.count("playEffect Shower.mp3 loop=1"), 1u);
    EXPECT_EQ(audio.count("setEffectsVolume"), 2u);
    audio.clear();
    EXPECT_TRUE(audio.calls().empty());
}

TEST(RecordingAudioPlayer, LogsEachCallAsAnAudioInfoLine) {
    pf::LogCapture capture;
    pf::RecordingAudioPlayer audio;
    playTypicalSession(audio);
    std::vector<std::string> expected;
    for (const std::string& line : typicalSessionLines) expected.push_back("audio: " + line);
    EXPECT_EQ(capture.lines(), expected);
}

TEST(RecordingAudioPlayer, ForwardsAndRecordsTheForwardedIds) {
    pf::NullAudioPlayer device;
    // Two earlier plays move the device's ids on, so the 3 expected below must come from the
    // device; a recorder counting for itself would return 1.
    device.playEffect("earlier.mp3", false, 1, 0, 1);
    device.playEffect("earlier.mp3", false, 1, 0, 1);
    pf::RecordingAudioPlayer audio(&device);

    EXPECT_EQ(audio.playEffect("Button.mp3", false, 1.0f, -0.5f, 0.25f), 3u);
    audio.setEffectsVolume(0.5f);
    EXPECT_EQ(device.effectsVolume(), 0.5f);
    EXPECT_EQ(audio.effectsVolume(), 0.5f);
    EXPECT_EQ(audio.calls()[0], "playEffect Button.mp3 loop=0 pitch=1.00 pan=-0.50 gain=0.25 id=3");
}

TEST(AudioVolume, EffectsVolumeIsClampedToZeroToOne) {
    // NAN needs its own case because it compares false with every number, so a clamp made of plain
    // comparisons can let it through.
    const std::pair<float, float> cases[] = {
        {5.0f, 1.0f}, {1.0f, 1.0f}, {0.25f, 0.25f}, {0.0f, 0.0f}, {-1.0f, 0.0f}, {NAN, 0.0f},
    };
    for (const auto& [asked, kept] : cases) {
        pf::NullAudioPlayer silent;
        pf::RecordingAudioPlayer recorder;
        silent.setEffectsVolume(asked);
        recorder.setEffectsVolume(asked);
        EXPECT_EQ(silent.effectsVolume(), kept) << asked;
        EXPECT_EQ(recorder.effectsVolume(), kept) << asked;
    }
}

}  // namespace
