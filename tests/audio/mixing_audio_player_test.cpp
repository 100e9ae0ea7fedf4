// The mixer a host pulls samples from (the phone library's): what comes out of render, pull
// after pull, for the calls the game makes, behaving as the desktop's mixer does.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "WavFile.h"
#include "platform/audio/pcm/MixingAudioPlayer.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LogCapture.h"

namespace {

constexpr int kRate = 22050;  // the tones' own rate: nothing is resampled unless a test asks
constexpr const char* kMusic = "news_intro.mp3";

struct Loudness {
    double left = 0, right = 0;
    bool silent() const { return left == 0 && right == 0; }
};

class Mixing : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pf-mix-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir_ = pattern;
        writeToneWav(dir_ + "/blip.wav", 40);
        writeToneWav(dir_ + "/tone.wav", 60);
        files_.addSearchPath(dir_);
        files_.addSearchPath(MAKEOVER_RESOURCE_DIR);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The root mean square of each side over the next `ms` milliseconds at `rate`.
    Loudness pull(int ms, int rate = kRate) {
        std::vector<std::int16_t> out(static_cast<std::size_t>(rate) * ms / 1000 * 2);
        audio_.render(out.data(), out.size() / 2, rate);
        Loudness l;
        for (std::size_t i = 0; i < out.size(); i += 2) {
            l.left += double(out[i]) * out[i];
            l.right += double(out[i + 1]) * out[i + 1];
        }
        const double frames = double(out.size() / 2);
        return {std::sqrt(l.left / frames), std::sqrt(l.right / frames)};
    }
    unsigned effect(const char* file, bool loop = false, float pan = 0.0f, float gain = 1.0f) {
        return audio_.playEffect(file, loop, 1.0f, pan, gain);
    }

    std::string dir_;
    pf::FileSystem files_;
    pf::MixingAudioPlayer audio_{files_};
};

TEST_F(Mixing, AnEffectPlaysOnceAndEndsByItself) {
    EXPECT_TRUE(pull(10).silent());
    EXPECT_EQ(effect("blip.wav"), 1u);
    const Loudness playing = pull(20);
    EXPECT_GT(playing.left, 4000.0);  // a sine of amplitude 8000
    EXPECT_EQ(playing.left, playing.right);
    pull(30);
    EXPECT_TRUE(pull(10).silent());
}

TEST_F(Mixing, ALoopedEffectPlaysOnUntilStoppedByItsId) {
    const unsigned loop = effect("blip.wav", true);
    pull(200);
    EXPECT_GT(pull(20).left, 4000.0);
    audio_.stopEffect(loop);
    EXPECT_TRUE(pull(10).silent());
}

// As on the desktop: a stale id stops nothing, ids are never reused.
TEST_F(Mixing, AStaleIdStopsNothing) {
    const unsigned first = effect("blip.wav");
    pull(60);
    const unsigned second = effect("tone.wav", true);
    EXPECT_GT(second, first);
    audio_.stopEffect(first);
    EXPECT_GT(pull(20).left, 4000.0);
}

// Paused effects are held where they were; one played meanwhile sounds at once.
TEST_F(Mixing, PausedEffectsAreHeldUntilResumed) {
    effect("tone.wav");
    pull(20);
    audio_.pauseAllEffects();
    EXPECT_TRUE(audio_.effectsPaused());
    EXPECT_TRUE(pull(100).silent());
    audio_.resumeAllEffects();
    EXPECT_FALSE(audio_.effectsPaused());
    EXPECT_GT(pull(20).left, 4000.0);  // the rest of its 60 ms
    pull(40);
    audio_.pauseAllEffects();
    EXPECT_FALSE(audio_.effectsPaused()) << "nothing left playing to hold";
    effect("blip.wav");
    EXPECT_GT(pull(20).left, 4000.0);
}

// Gain times the clamped effects volume, panned by the desktop's law; the music keeps its
// level whatever the effects volume.
TEST_F(Mixing, LevelsFollowGainVolumeAndPan) {
    struct Case {
        const char* what;
        float volume, gain, pan;
        double left, right;  // of the full level
    };
    const Case cases[] = {
        {"full", 1.0f, 1.0f, 0.0f, 1.0, 1.0},   {"volume above 1", 5.0f, 1.0f, 0.0f, 1.0, 1.0},
        {"volume off", 0.0f, 1.0f, 0.0f, 0, 0}, {"half gain", 1.0f, 0.5f, 0.0f, 0.5, 0.5},
        {"left", 1.0f, 1.0f, -1.0f, 1.0, 0.0},  {"half right", 1.0f, 1.0f, 0.5f, 0.5, 1.0},
    };
    const double full = [this] {
        effect("tone.wav");
        const double level = pull(40).left;
        pull(40);  // the rest of it
        return level;
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        audio_.setEffectsVolume(c.volume);
        effect("tone.wav", false, c.pan, c.gain);
        const Loudness l = pull(40);
        EXPECT_NEAR(l.left, c.left * full, 2.0);
        EXPECT_NEAR(l.right, c.right * full, 2.0);
        pull(40);
    }
}

TEST_F(Mixing, AtMost32EffectsAtATimeAndAnUnplayableOneIsZero) {
    for (int i = 0; i < 32; ++i) ASSERT_NE(effect("tone.wav"), 0u);
    pf::LogCapture log;
    EXPECT_EQ(effect("tone.wav"), 0u);
    EXPECT_EQ(effect("missing.wav"), 0u);
    EXPECT_EQ(log.lines().size(), 2u) << log.text();
}

// The music streams: pause holds it, resume goes on, stop ends it; the sound switch's
// effects volume leaves it alone; a track that cannot be loaded leaves the old one on.
TEST_F(Mixing, MusicPlaysPausesResumesAndStops) {
    audio_.playBackgroundMusic(kMusic, true);
    pull(500);
    EXPECT_GT(pull(500).left, 500.0);
    audio_.setEffectsVolume(0.0f);
    EXPECT_GT(pull(500).left, 500.0);
    audio_.pauseBackgroundMusic();
    EXPECT_TRUE(pull(200).silent());
    audio_.resumeBackgroundMusic();
    EXPECT_GT(pull(500).left, 500.0);
    pf::LogCapture log;
    audio_.playBackgroundMusic("missing.mp3", true);
    EXPECT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_GT(pull(500).left, 500.0);
    audio_.stopBackgroundMusic();
    EXPECT_TRUE(pull(200).silent());
}

// The track (about 15 s) at a rate of its own, far longer than it: looping it goes round,
// playing it once ends.
TEST_F(Mixing, AMusicLoopGoesRoundAndAOnceEnds) {
    constexpr int lowRate = 8000;
    audio_.playBackgroundMusic(kMusic, true);
    pull(40'000, lowRate);
    EXPECT_GT(pull(1000, lowRate).left, 500.0);
    audio_.playBackgroundMusic(kMusic, false);
    pull(40'000, lowRate);
    EXPECT_TRUE(pull(1000, lowRate).silent());
}

// A sound recorded at 22050 Hz pulled at 44100 lasts as long and is as loud.
TEST_F(Mixing, ASoundIsResampledToTheRateAsked) {
    effect("tone.wav");
    const double asRecorded = pull(40).left;
    pull(40);
    effect("tone.wav");
    EXPECT_NEAR(pull(40, 44100).left, asRecorded, asRecorded * 0.02);
    EXPECT_GT(pull(15, 44100).left, 1000.0);  // 40 + 15 ms: still in its 60
    pull(10, 44100);
    EXPECT_TRUE(pull(10, 44100).silent());
}

}  // namespace
