#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/pcm/PcmClip.h"
#include "platform/audio/pcm/Voice.h"

namespace pf {

class FileSystem;

// Sound for a host that asks for samples rather than taking a device: music and effects are
// mixed here into 16-bit stereo at whatever rate the host pulls (render), as a phone's audio
// callback asks for its next buffer. It behaves as the desktop's mixer does: one music
// track, streamed (a new track starts from its beginning; one that cannot be loaded leaves
// the old one playing); effects decoded once and cached by name, at most kMostEffects at a
// time, panned and scaled by their gain times the effects volume (the music is not); ids
// never reused; pausing all effects holds those playing, while a new one plays at once.
//
// The game's calls and render may come from two threads (the game's and the host's audio
// thread): what both touch is behind one lock, held only to swap sounds in and out and to mix;
// files are read and effects decoded outside it, on the game's thread.
class MixingAudioPlayer final : public AudioPlayer {
  public:
    static constexpr std::size_t kMostEffects = 32;

    // `files` must outlive the player.
    explicit MixingAudioPlayer(const FileSystem& files);
    ~MixingAudioPlayer() override;
    MixingAudioPlayer(const MixingAudioPlayer&) = delete;
    MixingAudioPlayer& operator=(const MixingAudioPlayer&) = delete;

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    bool effectsPaused() const override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override;

    // The next `frames` frames of what plays (left, right interleaved) at `rate` frames a
    // second, into `out`. Silence when nothing plays or the rate is not positive.
    void render(std::int16_t* out, std::size_t frames, int rate);

  private:
    struct Effect {
        unsigned id;
        Voice voice;
        float gain;
        float pan;
        bool paused = false;
    };

    std::shared_ptr<const PcmClip> clipFor(const std::string& file);
    // Its id, or 0 when kMostEffects are playing already.
    unsigned startEffect(std::unique_ptr<Effect> effect);
    void mixEffects(std::size_t frames, int rate);

    const FileSystem& files_;
    std::map<std::string, std::shared_ptr<const PcmClip>> clips_;  // the game's thread only

    mutable std::mutex lock_;  // guards everything below
    std::unique_ptr<Voice> music_;
    bool musicPaused_ = false;
    std::vector<std::unique_ptr<Effect>> effects_;
    unsigned nextId_ = 1;
    float volume_ = 1.0f;
    std::vector<float> mix_;
};

}  // namespace pf
