#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SoundFiles.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace pf {

class FileSystem;

// Sound through SDL2_mixer: effects are chunks (cached by file name) on mixer channels,
// music is one stream. Files are read through SoundFiles: one that failed once is not read
// again, and one over the size limit of its kind is not decoded. One player at a time owns the
// audio device. Runs unchanged on SDL_AUDIODRIVER=dummy, which plays in real time into nothing.
class SdlAudioPlayer final : public AudioPlayer {
  public:
    // Opens the audio device; null, and one "audio" line, when there is none to open (the
    // caller then carries on with a NullAudioPlayer). `files` must outlive the player.
    static std::unique_ptr<AudioPlayer> open(const FileSystem& files);
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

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
    float effectsVolume() const override { return volume_; }

    // Whether the effect started with `id` is still sounding (paused counts as sounding).
    bool isEffectPlaying(unsigned id) const;

    static constexpr int channelCount = 32;

  private:
    explicit SdlAudioPlayer(const FileSystem& files);

    // What a channel was last given. A channel that finished keeps its entry until it is
    // reused, and the entry of a reused channel carries the new id, so an old id never
    // matches a channel that now plays something else.
    struct ChannelUse {
        unsigned id = 0;
        float gain = 1.0f;
    };

    Mix_Chunk* chunkFor(const std::string& file);
    Mix_Music* loadMusic(const std::string& file, std::vector<std::uint8_t>& bytes);
    int channelOf(unsigned id) const;
    int freeChannel() const;
    void applyVolume(int channel) const;
    void freeMusic();

    SoundFiles sounds_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<ChannelUse> channels_;
    Mix_Music* music_ = nullptr;
    std::vector<std::uint8_t> musicBytes_;  // what music_ streams from, while it lives
    std::string musicFile_;
    unsigned nextId_ = 1;
    float volume_ = 1.0f;
    bool pitchWarned_ = false;
};

}  // namespace pf
