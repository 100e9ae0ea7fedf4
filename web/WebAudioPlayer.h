#pragma once

#include <string>

#include "platform/audio/AudioPlayer.h"

namespace pf {
class FileSystem;
}

namespace web {

// Sound through the browser's Web Audio (web/library.js): the music and the effects are
// separate voices under their own gains, so that each pauses and resumes on its own; an
// effect keeps the id given here (never reused) and its loop, pitch (playback rate), pan
// and gain; the effects volume scales every effect. Files are decoded once, on first use.
// Browsers keep the sound off until the page is first touched; what plays before that is
// heard from then on.
class WebAudioPlayer final : public pf::AudioPlayer {
  public:
    explicit WebAudioPlayer(const pf::FileSystem& files);

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    // Whether an effect is held paused, as the mixer on the desktop tells: an effect that
    // starts after a pause plays, and a pause with nothing playing holds nothing.
    bool effectsPaused() const override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return volume_; }

  private:
    // The file's path in the page's file system; "" (and an "audio" line) when missing.
    std::string pathOf(const std::string& file) const;

    const pf::FileSystem& files_;
    unsigned nextId_ = 1;
    float volume_ = 1.0f;
};

}  // namespace web
