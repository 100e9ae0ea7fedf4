#include "platform/audio/sdl/SdlAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/sdl/SdlDecode.h"
#include "platform/io/Log.h"

namespace pf {
namespace {

constexpr int sampleRate = 44100;
// Sample frames per buffer: 1024 at 44100 Hz is about 23 ms of sound. A larger buffer would make a
// new effect start later.
constexpr int bufferFrames = 1024;

// Pan -1..1 to the level of one side: full until the sound moves away from it, then fading
// to silence at the far end.
Uint8 panLevel(float towardsOtherSide) {
    // For pan 0.5 the left side gets 1 - 0.5 = 0.5, which is 127.5 and rounds to 128; the right
    // side gets 1 + 0.5, clamped to 1, which is 255.
    const float level = std::clamp(1.0f - towardsOtherSide, 0.0f, 1.0f);
    return static_cast<Uint8>(std::lround(level * 255.0f));
}

}  // namespace

std::unique_ptr<AudioPlayer> SdlAudioPlayer::open(const FileSystem& files) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logTagged(LogLevel::Warning, "audio", "no audio device, playing silently: %s",
                  SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) != 0) {
        logTagged(LogLevel::Warning, "audio", "cannot open the audio device, playing silently: %s",
                  Mix_GetError());
        Mix_Quit();
        // SDL counts the starts of a subsystem, so the successful one above must be matched by one
        // quit.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer marks a paused channel with SDL's tick count, so a pause in the very first
    // millisecond would not hold; wait that millisecond out once.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    return std::unique_ptr<AudioPlayer>(new SdlAudioPlayer(files));
}

SdlAudioPlayer::SdlAudioPlayer(const FileSystem& files) : sounds_(files), channels_(channelCount) {
    Mix_AllocateChannels(channelCount);
}

SdlAudioPlayer::~SdlAudioPlayer() {
    // -1 stands for all channels. Sounds are halted before their data is freed, and the data is
    // freed before the mixer is closed.
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioPlayer::freeMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicBytes_.clear();
    musicFile_.clear();
}

// Playing a track starts it from the beginning, even when it is the one already playing.
// A track that cannot be loaded changes nothing: whatever played before plays on.
void SdlAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    if (!music_ || musicFile_ != file) {
        std::vector<std::uint8_t> bytes;
        Mix_Music* loaded = loadMusic(file, bytes);
        if (!loaded) return;
        freeMusic();
        music_ = loaded;
        musicBytes_ = std::move(bytes);  // the same buffer: the stream reads on from it
        musicFile_ = file;
    }
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        logTagged(LogLevel::Warning, "audio", "cannot play music '%s': %s", file.c_str(),
                  Mix_GetError());
    }
}

// The mixer reads the stream from `bytes` for as long as the music lives.
Mix_Music* SdlAudioPlayer::loadMusic(const std::string& file, std::vector<std::uint8_t>& bytes) {
    auto read = sounds_.read(file, SoundKind::Music);
    if (!read) return nullptr;
    bytes = std::move(*read);
    std::string error;
    Mix_Music* music = openMusic(bytes, error);
    if (!music) sounds_.decodeFailed(file, SoundKind::Music, error);
    return music;
}

void SdlAudioPlayer::pauseBackgroundMusic() {
    Mix_PauseMusic();
}
void SdlAudioPlayer::resumeBackgroundMusic() {
    Mix_ResumeMusic();
}
void SdlAudioPlayer::stopBackgroundMusic() {
    // The track stays loaded in music_, so playing the same file again skips loadMusic().
    Mix_HaltMusic();
}

Mix_Chunk* SdlAudioPlayer::chunkFor(const std::string& file) {
    if (const auto cached = chunks_.find(file); cached != chunks_.end()) return cached->second;
    const auto bytes = sounds_.read(file, SoundKind::Effect);
    if (!bytes) return nullptr;
    std::string error;
    Mix_Chunk* chunk = decodeEffect(*bytes, error);
    if (!chunk) {
        sounds_.decodeFailed(file, SoundKind::Effect, error);
        return nullptr;
    }
    chunks_.emplace(file, chunk);
    return chunk;
}

// The channel is chosen here rather than by the mixer so that its volume and panning are set
// before the first sample is mixed.
int SdlAudioPlayer::freeChannel() const {
    for (int channel = 0; channel < channelCount; ++channel) {
        // Mix_Playing also counts a paused channel, so effects held by pauseAllEffects() keep
        // their channels.
        if (Mix_Playing(channel) == 0) return channel;
    }
    return -1;
}

unsigned SdlAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                    float gain) {
    if (pitch != 1.0f && !pitchWarned_) {
        logTagged(LogLevel::Warning, "audio", "pitch %.2f ignored: the mixer plays at pitch 1",
                  static_cast<double>(pitch));
        pitchWarned_ = true;
    }
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return 0;
    const int channel = freeChannel();
    if (channel < 0) {
        logTagged(LogLevel::Warning, "audio", "effect '%s' dropped: all %d channels busy",
                  file.c_str(), channelCount);
        return 0;
    }
    // Overwrites the entry of the effect that last used the channel, whose id is then no longer
    // found. nextId_ advances only once the effect has started; after a failure the id is cleared
    // here and the number, never handed out, goes to the next effect.
    channels_[static_cast<std::size_t>(channel)] = {nextId_, clampEffectsVolume(gain)};
    applyVolume(channel);
    // A pan that is not finite plays in the centre. There both sides are 255, which SDL_mixer
    // takes as no panning, so nothing remains of the channel's previous pan.
    const float side = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    Mix_SetPanning(channel, panLevel(side), panLevel(-side));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
        logTagged(LogLevel::Warning, "audio", "cannot play effect '%s': %s", file.c_str(),
                  Mix_GetError());
        channels_[static_cast<std::size_t>(channel)].id = 0;
        return 0;
    }
    return nextId_++;
}

int SdlAudioPlayer::channelOf(unsigned id) const {
    // 0 is what playEffect() returns on failure and also marks a channel whose effect was stopped,
    // so without this test stopEffect(0) could match such a channel.
    if (id == 0) return -1;
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel].id == id) return static_cast<int>(channel);
    }
    return -1;
}

void SdlAudioPlayer::stopEffect(unsigned id) {
    const int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channels_[static_cast<std::size_t>(channel)].id = 0;
}

bool SdlAudioPlayer::isEffectPlaying(unsigned id) const {
    const int channel = channelOf(id);
    // An effect that ended by itself leaves its id in channels_, so the mixer is asked as well. A
    // paused effect still counts as playing.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioPlayer::pauseAllEffects() {
    Mix_Pause(-1);
}
void SdlAudioPlayer::resumeAllEffects() {
    Mix_Resume(-1);
}
bool SdlAudioPlayer::effectsPaused() const {
    // With -1, Mix_Paused returns how many channels are paused, so one is enough.
    return Mix_Paused(-1) > 0;
}

void SdlAudioPlayer::setEffectsVolume(float volume) {
    volume_ = clampEffectsVolume(volume);
    for (int channel = 0; channel < channelCount; ++channel) applyVolume(channel);
}

void SdlAudioPlayer::applyVolume(int channel) const {
    // The gain is stored apart from the overall volume, so a new volume is applied to the original
    // gain and changes do not pile up. Gain 0.5 at volume 0.5 gives 0.25, which is 32 of the
    // mixer's 128.
    const float gain = channels_[static_cast<std::size_t>(channel)].gain * volume_;
    Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

}  // namespace pf
