#pragma once

#include "platform/audio/AudioPlayer.h"

namespace pf {

// Plays nothing. Effect ids count up from 1 and the effects volume is kept, so callers see
// a player that works (paused effects stay paused until resumed); used when no audio device opens
// and by headless tests.
class NullAudioPlayer final : public AudioPlayer {
  public:
    void playBackgroundMusic(const std::string&, bool) override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    void stopBackgroundMusic() override {}
    unsigned playEffect(const std::string&, bool, float, float, float) override {
        return nextId_++;
    }
    void stopEffect(unsigned) override {}
    void pauseAllEffects() override { paused_ = true; }
    void resumeAllEffects() override { paused_ = false; }
    bool effectsPaused() const override { return paused_; }
    void setEffectsVolume(float volume) override { volume_ = clampEffectsVolume(volume); }
    float effectsVolume() const override { return volume_; }

  private:
    unsigned nextId_ = 1;
    float volume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace pf
