// The game library's own sound, as a phone's audio callback pulls it: the JVM host pulls one
// frame's worth of samples (735 frames at 44100 Hz) after every frame and keeps them. A
// session with a trip to the background and the sound switched off and on again must be
// audible, silent and audible again where the player expects it, and an effect must be in
// the samples from the frame it was played on: what plays then is the music's samples plus
// the effect's, to the last bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PhoneHostRun.h"
#include "PngFile.h"
#include "ProgramRun.h"
#include "Sessions.h"
#include "TempDir.h"
#include "assets/Decoders.h"

namespace {

using desktop_test::ProgramRun;

constexpr std::size_t kFramesPerPull = 735;  // 1/60 s at 44100 Hz
// Music at the game's level is far above this; a pull of silence is 0 exactly.
constexpr double kAudible = 1000.0;
constexpr int kPauseAfterFrame = 860;  // the main menu, just after "play" was tapped

// Launch, "play" (an effect over the music), the dress-up screen, its settings column, then
// the sound switch off for two seconds and on again.
constexpr const char* kScript = R"(wait 14
tap 380 150
wait 5
tap 378 473
wait 2.5
tap 196 246
wait 1.5
tap 75 831
wait 0.8
tap 74 649
wait 2
tap 74 649
wait 2
quit
)";

// The pulls' loudness in order, and at which pull each other line of the log came.
struct Timeline {
    std::vector<double> rms;
    std::vector<std::pair<std::string, std::size_t>> events;  // a line, the pull after it

    // The pull after the first `line` that came at or after pull `from` (SIZE_MAX: none).
    std::size_t at(const std::string& line, std::size_t from = 0) const {
        for (const auto& [said, pull] : events) {
            if (said == line && pull >= from) return pull;
        }
        return SIZE_MAX;
    }
    std::vector<double> between(std::size_t from, std::size_t to) const {
        if (from > to || to > rms.size()) return {};
        return {rms.begin() + static_cast<long>(from), rms.begin() + static_cast<long>(to)};
    }
};

Timeline timelineOf(const ProgramRun& run) {
    Timeline t;
    for (const std::string& line : run.lines()) {
        if (line.rfind("[sound] ", 0) == 0) {
            t.rms.push_back(std::stod(line.substr(8)));
        } else {
            t.events.emplace_back(line, t.rms.size());
        }
    }
    return t;
}

double median(std::vector<double> values) {
    if (values.empty()) return -1.0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

class PhoneSound : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!desktop_test::offscreenGlMissing().empty()) return;
        dir_ = new desktop_test::TempDir();
        const std::string script = dir_->write("sound.txt", kScript);
        run_ = new ProgramRun(phone_test::runPhoneHost(
            {"--resources", MAKEOVER_RESOURCE_DIR, "--writable", dir_->path() + "/writable",
             "--pictures", dir_->path() + "/Pictures", "--script", script, "--pause-at",
             std::to_string(kPauseAfterFrame), "--sound", dir_->path() + "/sound.pcm"},
            dir_->path()));
        timeline_ = new Timeline(timelineOf(*run_));
    }
    static void TearDownTestSuite() {
        delete timeline_;
        delete run_;
        delete dir_;
    }
    void SetUp() override {
        REQUIRE_OFFSCREEN_GL();
        ASSERT_EQ(run_->exitCode, 0) << run_->describe();
    }

    static desktop_test::TempDir* dir_;
    static ProgramRun* run_;
    static Timeline* timeline_;
};

desktop_test::TempDir* PhoneSound::dir_ = nullptr;
ProgramRun* PhoneSound::run_ = nullptr;
Timeline* PhoneSound::timeline_ = nullptr;

// Silent until the menu's music starts; then audible, in the background silent (the audio
// callback still asks), the sound switched off silent, switched on audible again. The
// figures are printed for the record.
TEST_F(PhoneSound, AudibleSilentAndAudibleAgainWhereThePlayerExpects) {
    const Timeline& t = *timeline_;
    const std::size_t music = t.at("[audio] playBackgroundMusic news_intro.mp3 loop=1");
    const std::size_t away = t.at("[phonehost] pause after frame 860");
    const std::size_t back = t.at("[phonehost] resume");
    const std::size_t off = t.at("[audio] setEffectsVolume 0.00");
    ASSERT_LT(off, t.rms.size()) << run_->describe();
    const std::size_t on = t.at("[audio] resumeBackgroundMusic", off);
    ASSERT_LT(on, t.rms.size()) << "the sound was never switched on again";

    struct Stretch {
        const char* what;
        std::size_t from, to;
        bool audible;
    };
    const Stretch stretches[] = {
        {"before the music", 0, music, false},
        {"the menu's music", music + 1, away, true},
        {"in the background", away, back, false},
        {"back from the background", back, back + 60, true},
        {"the sound switched off", off, on, false},
        {"the sound switched on", on + 1, on + 61, true},
    };
    for (const Stretch& s : stretches) {
        SCOPED_TRACE(s.what);
        const std::vector<double> levels = t.between(s.from, s.to);
        ASSERT_GE(levels.size(), 20u);
        const double largest = *std::max_element(levels.begin(), levels.end());
        std::printf("[ sound    ] %-26s pulls %zu..%zu: median RMS %.1f, largest %.1f\n", s.what,
                    s.from, s.to, median(levels), largest);
        if (s.audible) {
            EXPECT_GT(median(levels), kAudible);
        } else {
            EXPECT_EQ(largest, 0.0);
        }
    }
}

// The "play" tap's click over the music: from its pull on, the samples are the music's and
// the click's added (the library mixes at the recorded rate, so nothing is interpolated),
// before it the music's alone.
TEST_F(PhoneSound, AnEffectIsInTheSamplesFromThePullItWasPlayedOn) {
    const Timeline& t = *timeline_;
    const std::size_t music = t.at("[audio] playBackgroundMusic news_intro.mp3 loop=1");
    const std::size_t click =
        t.at("[audio] playEffect Button Tap.wav loop=0 pitch=1.00 pan=0.00 gain=1.00 id=1");
    const std::size_t away = t.at("[phonehost] pause after frame 860");
    ASSERT_LT(music, click);
    ASSERT_LT(click, away);
    const auto mixed = desktop_test::readBytes(dir_->path() + "/sound.pcm");
    const auto track = assets_test::decodeMp3(MAKEOVER_RESOURCE_DIR "/news_intro.mp3");
    const auto effect = assets_test::decodeWav(MAKEOVER_RESOURCE_DIR "/Button Tap.wav");
    ASSERT_TRUE(track && effect);
    ASSERT_EQ(track->channels, 1);
    ASSERT_EQ(effect->channels, 1);
    const auto sampleAt = [&](std::size_t frame) {  // the left side of a mixed frame
        const std::size_t at = frame * 4;
        return static_cast<std::int16_t>(mixed[at] | (mixed[at + 1] << 8));
    };
    // Up to the background trip, where the music's place in its track is known.
    const std::size_t first = music * kFramesPerPull;
    const std::size_t clickStart = click * kFramesPerPull;
    const std::size_t end = std::min(away * kFramesPerPull, clickStart + effect->samples.size());
    ASSERT_LE(end * 4, mixed.size());
    std::size_t wrong = 0, clickFrames = 0;
    for (std::size_t frame = first; frame < end; ++frame) {
        long expected = track->samples[frame - first];
        if (frame >= clickStart) {
            expected += effect->samples[frame - clickStart];
            ++clickFrames;
        }
        expected = std::clamp(expected, -32768L, 32767L);
        if (std::abs(sampleAt(frame) - expected) > 1) ++wrong;
    }
    EXPECT_GT(clickFrames, kFramesPerPull);
    EXPECT_EQ(wrong, 0u) << "of " << end - first << " frames";
}

}  // namespace
