#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/NullAudioPlayer.h"

namespace pf {

// Keeps every call as one line of text, in order, and logs the same line (info, tag "audio")
// so a program's log shows audio calls among its other lines. Lines:
//   playBackgroundMusic news_intro.mp3 loop=1
//   pauseBackgroundMusic / resumeBackgroundMusic / stopBackgroundMusic
//   playEffect Button.mp3 loop=0 pitch=1.00 pan=0.00 gain=1.00 id=3
//   stopEffect 3 / pauseAllEffects / resumeAllEffects
//   setEffectsVolume 5.00            (the value asked for, before clamping)
// Each call then goes on to `forward` (which must outlive the recorder), whose ids are the ones
// recorded and returned; without one, ids count up from 1.
class RecordingAudioPlayer final : public AudioPlayer {
  public:
    explicit RecordingAudioPlayer(AudioPlayer* forward = nullptr)
        : forward_(forward ? forward : &silent_) {}

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    bool effectsPaused() const override { return forward_->effectsPaused(); }
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return forward_->effectsVolume(); }

    const std::vector<std::string>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    // Calls whose line starts with `prefix`, e.g. count("playEffect Button.mp3").
    std::size_t count(std::string_view prefix) const;

  private:
    void record(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    NullAudioPlayer silent_;
    AudioPlayer* forward_;
    std::vector<std::string> calls_;
};

}  // namespace pf
