#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "WavFile.h"
#include "platform/audio/sdl/SdlAudioPlayer.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LogCapture.h"

namespace {

// The mixer on SDL's dummy driver (CTest sets SDL_AUDIODRIVER=dummy; so does SetUp when
// nothing else is chosen), which consumes sound in real time, so effects end as they would
// on a speaker.
class SdlAudio : public testing::Test {
  protected:
    void SetUp() override {
        // The final 0 keeps a driver that is already set. SDL reads the variable when its audio
        // starts, so this comes before open.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string pattern = (std::filesystem::temp_directory_path() / "pf-audio-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string; dir_ takes
        // the finished name only after that has worked.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir_ = pattern;
        writeToneWav(dir_ + "/blip.wav", 40);
        writeToneWav(dir_ + "/tone.wav", 60);
        // This file is found but cannot be decoded, which is a different failure from a missing
        // file.
        std::ofstream(dir_ + "/broken.wav") << "RIFF but nothing else";
        files_.addSearchPath(dir_);
        audio_ = pf::SdlAudioPlayer::open(files_);
        ASSERT_TRUE(audio_) << "no audio device: is SDL_AUDIODRIVER=dummy set?";
    }
    void TearDown() override {
        // The player goes first, while the file system and the sound files it was opened with
        // still exist.
        audio_.reset();
        std::filesystem::remove_all(dir_);
    }

    pf::SdlAudioPlayer& sdl() { return static_cast<pf::SdlAudioPlayer&>(*audio_); }

    // Waits (at most two seconds, so a broken mixer fails instead of hanging) for `done`.
    template <typename Condition>
    static bool waitFor(Condition done) {
        // 400 rounds of 5 ms make the two seconds. Only the requested sleep is counted, so the
        // real wait can be somewhat longer.
        for (int waited = 0; waited < 2000; waited += 5) {
            if (done()) return true;
            SDL_Delay(5);
        }
        // A last look, so that a condition met during the final sleep still counts.
        return done();
    }

    std::string dir_;
    pf::FileSystem files_;
    std::unique_ptr<pf::AudioPlayer> audio_;
};

TEST_F(SdlAudio, LoopedEffectPlaysOnUntilStoppedByItsId) {
    const unsigned id = audio_->playEffect("blip.wav", true, 1.0f, 0.0f, 1.0f);
    ASSERT_NE(id, 0u);
    SDL_Delay(300);  // several times the tone's length
    EXPECT_TRUE(sdl().isEffectPlaying(id));
    EXPECT_EQ(Mix_Playing(-1), 1);

    audio_->stopEffect(id);
    EXPECT_FALSE(sdl().isEffectPlaying(id));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// A paused effect holds its channel until resumed; the player says so.
TEST_F(SdlAudio, PausedEffectsAreHeldUntilResumed) {
    EXPECT_FALSE(audio_->effectsPaused());
    const unsigned id = audio_->playEffect("blip.wav", false, 1.0f, 0.0f, 1.0f);
    ASSERT_NE(id, 0u);
    audio_->pauseAllEffects();
    EXPECT_TRUE(audio_->effectsPaused());
    SDL_Delay(200);  // longer than the tone: paused, it does not end
    EXPECT_TRUE(sdl().isEffectPlaying(id));
    audio_->resumeAllEffects();
    EXPECT_FALSE(audio_->effectsPaused());
    EXPECT_TRUE(waitFor([&] { return !sdl().isEffectPlaying(id); }));
}

TEST_F(SdlAudio, OneShotEffectEndsByItself) {
    const unsigned id = audio_->playEffect("blip.wav", false, 1.0f, 0.0f, 1.0f);
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(waitFor([&] { return !sdl().isEffectPlaying(id); }));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudio, StaleIdDoesNotStopTheSoundThatReusedItsChannel) {
    const unsigned first = audio_->playEffect("blip.wav", false, 1.0f, 0.0f, 1.0f);
    // Waits for channel 0 itself rather than for the id, because the reuse tested below depends on
    // that channel being free.
    ASSERT_TRUE(waitFor([&] { return Mix_Playing(0) == 0; })) << "the first effect never ended";

    const unsigned second = audio_->playEffect("tone.wav", true, 1.0f, 0.0f, 1.0f);
    ASSERT_NE(second, first) << "ids are never reused";
    ASSERT_EQ(Mix_Playing(0), 1) << "the second effect should take the freed channel 0";
    ASSERT_EQ(Mix_Playing(-1), 1);

    // The first sound is over and its channel now carries the second. A stop that went by channel
    // alone would silence the wrong sound here.
    audio_->stopEffect(first);
    EXPECT_TRUE(sdl().isEffectPlaying(second));
    EXPECT_EQ(Mix_Playing(0), 1);

    audio_->stopEffect(second);
    EXPECT_EQ(Mix_Playing(0), 0);
}

// A sound that cannot be played is looked at once: every later play of it is refused
// without a word, even once a good file has taken its place; one over its kind's size limit
// is refused from its size, with a line saying so.
TEST_F(SdlAudio, AnUnplayableSoundLogsOneLineAndIsNotReadAgain) {
    // 6.5 s and 48 s of tone are just over the limits (44,100 bytes a second).
    writeToneWav(dir_ + "/long_effect.wav", 6500);
    writeToneWav(dir_ + "/long_music.wav", 48000);
    ASSERT_GT(std::filesystem::file_size(dir_ + "/long_effect.wav"), pf::kMostEffectBytes);
    ASSERT_GT(std::filesystem::file_size(dir_ + "/long_music.wav"), pf::kMostMusicBytes);
    const struct {
        const char* file;
        bool music;
        const char* says;
    } cases[] = {
        {"missing.mp3", false, "effect 'missing.mp3' not found"},
        {"broken.wav", false, "cannot load effect 'broken.wav': "},
        // Shorter than the mixer's look at the first bytes (its stream must still be closed).
        {"short.wav", false, "cannot load effect 'short.wav': "},
        {"long_effect.wav", false,
         "effect 'long_effect.wav' is larger than the 262144 bytes a sound of its kind may "
         "have: not played"},
        {"missing.mp3", true, "music 'missing.mp3' not found"},
        {"broken.wav", true, "cannot load music 'broken.wav': "},
        {"long_music.wav", true,
         "music 'long_music.wav' is larger than the 2097152 bytes a sound of its kind may "
         "have: not played"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + std::string(c.music ? " as music" : " as an effect"));
        audio_ = nullptr;  // a new session: nothing failed yet
        std::filesystem::remove(dir_ + "/missing.mp3");
        std::ofstream(dir_ + "/broken.wav") << "RIFF but nothing else";
        std::ofstream(dir_ + "/short.wav") << "RIFF";
        audio_ = pf::SdlAudioPlayer::open(files_);
        ASSERT_TRUE(audio_);
        const auto play = [&] {
            if (c.music) {
                audio_->playBackgroundMusic(c.file, true);
                return Mix_PlayingMusic() == 1;
            }
            return audio_->playEffect(c.file, false, 1.0f, 0.0f, 1.0f) != 0;
        };
        pf::LogCapture capture;
        EXPECT_FALSE(play());
        EXPECT_FALSE(play());
        std::filesystem::copy_file(dir_ + "/tone.wav", dir_ + "/" + c.file,
                                   std::filesystem::copy_options::overwrite_existing);
        EXPECT_FALSE(play()) << "read again";
        ASSERT_EQ(capture.lines().size(), 1u) << capture.text();
        EXPECT_EQ(capture.lines()[0].rfind(std::string("audio: ") + c.says, 0), 0u)
            << capture.text();
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
    // The same names are read in a new session; a good file plays.
    audio_ = pf::SdlAudioPlayer::open(files_);
    EXPECT_NE(audio_->playEffect("long_effect.wav", false, 1.0f, 0.0f, 1.0f), 0u);
}

TEST_F(SdlAudio, PitchOneIsAcceptedSilently) {
    pf::LogCapture capture;
    EXPECT_NE(audio_->playEffect("blip.wav", false, 1.0f, 0.0f, 1.0f), 0u);
    EXPECT_TRUE(capture.lines().empty()) << capture.text();
}

TEST_F(SdlAudio, ChannelVolumeIsGainTimesClampedEffectsVolume) {
    audio_->setEffectsVolume(5.0f);
    EXPECT_EQ(audio_->effectsVolume(), 1.0f);
    ASSERT_NE(audio_->playEffect("tone.wav", true, 1.0f, 0.0f, 0.5f), 0u);
    // A volume of -1 only asks for the current one. The 5.0 is clamped to 1.0, so the channel gets
    // 1.0 x 0.5 of 128, which is 64; unclamped, the product would be 2.5.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    audio_->setEffectsVolume(-1.0f);
    EXPECT_EQ(audio_->effectsVolume(), 0.0f);
    EXPECT_EQ(Mix_Volume(0, -1), 0) << "a playing effect follows the volume";

    audio_->setEffectsVolume(0.5f);
    // 128 x 0.5 gain x 0.5 volume is 32. The gain has outlived a volume of 0, so it cannot be
    // worked out from the channel's current volume.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
}

TEST_F(SdlAudio, PauseAndResumeAllEffects) {
    const unsigned id = audio_->playEffect("tone.wav", true, 1.0f, 0.0f, 1.0f);
    audio_->pauseAllEffects();
    EXPECT_EQ(Mix_Paused(0), 1);
    EXPECT_TRUE(sdl().isEffectPlaying(id)) << "paused is not stopped";
    audio_->resumeAllEffects();
    EXPECT_EQ(Mix_Paused(0), 0);
}

TEST_F(SdlAudio, MusicPlaysPausesResumesAndStops) {
    audio_->playBackgroundMusic("tone.wav", true);
    SDL_Delay(150);  // longer than the track: only looping keeps it going
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio_->pauseBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio_->resumeBackgroundMusic();
    // Mix_PlayingMusic also gives 1 for paused music, so only this check shows that the track was
    // resumed.
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio_->stopBackgroundMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlAudio, MusicPlayedOnceEnds) {
    audio_->playBackgroundMusic("blip.wav", false);
    EXPECT_TRUE(waitFor([] { return Mix_PlayingMusic() == 0; }));
}

TEST_F(SdlAudio, MissingMusicLogsOneLineAndLeavesTheTrackPlaying) {
    audio_->playBackgroundMusic("tone.wav", true);
    // Made after the first track has started, so that only lines from the failed request are
    // counted.
    pf::LogCapture capture;
    audio_->playBackgroundMusic("news_intro.mp3", true);
    ASSERT_EQ(capture.count("audio"), 1u) << capture.text();
    EXPECT_NE(capture.lines()[0].find("news_intro.mp3"), std::string::npos);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST(SdlAudioDevice, NoDeviceGivesNullAndOneLine) {
    const char* old = getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may overwrite or free the text that getenv points to.
    const std::string kept = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    pf::FileSystem files;
    pf::LogCapture capture;
    EXPECT_EQ(pf::SdlAudioPlayer::open(files), nullptr);
    EXPECT_EQ(capture.count("audio"), 1u) << capture.text();
    // The old pointer is only tested for null here and its text comes from the copy. A variable
    // that was not set is removed again, so later tests find the environment as it was.
    old ? setenv("SDL_AUDIODRIVER", kept.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
