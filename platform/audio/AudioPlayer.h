#pragma once

#include <string>

namespace pf {

// Background music and sound effects, exactly as the game uses them. Files are names on the
// search path. Effect ids are never reused, so a stale id stops nothing else.
class AudioPlayer {
  public:
    virtual ~AudioPlayer() = default;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void stopBackgroundMusic() = 0;
    // pitch 1 = as recorded, pan -1 (left) .. 1 (right), gain 0..1. Returns an id, 0 = failed.
    virtual unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                                float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    // Whether effects paused by pauseAllEffects are still held (not resumed yet). A backend
    // that cannot tell answers true: resuming effects that are not paused changes nothing.
    virtual bool effectsPaused() const { return true; }
    // Any value above 1 means 1, below 0 (or not a number) means 0.
    virtual void setEffectsVolume(float volume) = 0;
    virtual float effectsVolume() const = 0;
};

// The effects volume a requested value stands for: clamped to 0..1.
inline float clampEffectsVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // also catches NaN
    return volume > 1.0f ? 1.0f : volume;
}

}  // namespace pf
