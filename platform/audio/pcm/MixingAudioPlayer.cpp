#include "platform/audio/pcm/MixingAudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/audio/pcm/Mp3Stream.h"
#include "platform/audio/pcm/WavClip.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Log.h"

namespace pf {
namespace {

constexpr const char* kTag = "audio";

// Pan -1..1 to the level of one side: full until the sound moves away from it, then fading
// to silence at the far end (the desktop mixer's law).
float panLevel(float towardsOtherSide) {
    return std::clamp(1.0f - towardsOtherSide, 0.0f, 1.0f);
}

std::int16_t toSample(float value) {
    constexpr float lowest = std::numeric_limits<std::int16_t>::min();
    constexpr float highest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::lround(std::clamp(value, lowest, highest)));
}

}  // namespace

MixingAudioPlayer::MixingAudioPlayer(const FileSystem& files) : files_(files) {}

MixingAudioPlayer::~MixingAudioPlayer() = default;

// Playing a track starts it from the beginning, even when it is the one already playing.
void MixingAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    auto bytes = files_.tryReadBytes(file);
    if (!bytes) {
        logTagged(LogLevel::Warning, kTag, "music '%s' not found", file.c_str());
        return;
    }
    std::string why;
    std::unique_ptr<Mp3Stream> stream = Mp3Stream::open(std::move(*bytes), &why);
    if (!stream) {
        logTagged(LogLevel::Warning, kTag, "cannot load music '%s': %s", file.c_str(), why.c_str());
        return;
    }
    auto track = std::make_unique<Voice>(streamSource(std::move(stream), loop), 1.0f);
    std::lock_guard<std::mutex> hold(lock_);
    std::swap(music_, track);
    musicPaused_ = false;
    // The old track is freed when `track` leaves, after the lock.
}

void MixingAudioPlayer::pauseBackgroundMusic() {
    std::lock_guard<std::mutex> hold(lock_);
    musicPaused_ = true;
}

void MixingAudioPlayer::resumeBackgroundMusic() {
    std::lock_guard<std::mutex> hold(lock_);
    musicPaused_ = false;
}

void MixingAudioPlayer::stopBackgroundMusic() {
    std::unique_ptr<Voice> track;
    std::lock_guard<std::mutex> hold(lock_);
    std::swap(music_, track);
}

std::shared_ptr<const PcmClip> MixingAudioPlayer::clipFor(const std::string& file) {
    if (const auto cached = clips_.find(file); cached != clips_.end()) return cached->second;
    auto bytes = files_.tryReadBytes(file);
    if (!bytes) {
        logTagged(LogLevel::Warning, kTag, "effect '%s' not found", file.c_str());
        return nullptr;
    }
    std::string why;
    std::optional<PcmClip> clip =
        looksLikeWav(*bytes) ? decodeWav(*bytes, &why) : decodeMp3(std::move(*bytes), &why);
    if (!clip) {
        logTagged(LogLevel::Warning, kTag, "cannot load effect '%s': %s", file.c_str(),
                  why.c_str());
        return nullptr;
    }
    auto shared = std::make_shared<const PcmClip>(std::move(*clip));
    clips_.emplace(file, shared);
    return shared;
}

unsigned MixingAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                       float gain) {
    std::shared_ptr<const PcmClip> clip = clipFor(file);
    if (!clip) return 0;
    auto effect = std::make_unique<Effect>(
        Effect{0, Voice(clipSource(std::move(clip), loop), pitch), clampEffectsVolume(gain),
               std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f});
    if (unsigned id = startEffect(std::move(effect)); id != 0) return id;
    // Said outside the lock: the log may take its time (on a phone it calls the activity).
    logTagged(LogLevel::Warning, kTag, "effect '%s' dropped: all %zu channels busy", file.c_str(),
              kMostEffects);
    return 0;
}

unsigned MixingAudioPlayer::startEffect(std::unique_ptr<Effect> effect) {
    std::lock_guard<std::mutex> hold(lock_);
    if (effects_.size() >= kMostEffects) return 0;
    effect->id = nextId_++;
    effects_.push_back(std::move(effect));
    return effects_.back()->id;
}

void MixingAudioPlayer::stopEffect(unsigned id) {
    std::unique_ptr<Effect> stopped;
    std::lock_guard<std::mutex> hold(lock_);
    const auto found = std::find_if(effects_.begin(), effects_.end(),
                                    [id](const auto& effect) { return effect->id == id; });
    if (found == effects_.end()) return;
    stopped = std::move(*found);
    effects_.erase(found);
}

void MixingAudioPlayer::pauseAllEffects() {
    std::lock_guard<std::mutex> hold(lock_);
    for (auto& effect : effects_) effect->paused = true;
}

void MixingAudioPlayer::resumeAllEffects() {
    std::lock_guard<std::mutex> hold(lock_);
    for (auto& effect : effects_) effect->paused = false;
}

bool MixingAudioPlayer::effectsPaused() const {
    std::lock_guard<std::mutex> hold(lock_);
    return std::any_of(effects_.begin(), effects_.end(),
                       [](const auto& effect) { return effect->paused; });
}

void MixingAudioPlayer::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> hold(lock_);
    volume_ = clampEffectsVolume(volume);
}

float MixingAudioPlayer::effectsVolume() const {
    std::lock_guard<std::mutex> hold(lock_);
    return volume_;
}

// Effects that ended leave the list here; their clips stay cached.
void MixingAudioPlayer::mixEffects(std::size_t frames, int rate) {
    for (auto effect = effects_.begin(); effect != effects_.end();) {
        Effect& e = **effect;
        const float gain = e.gain * volume_;
        if (e.paused || e.voice.mixInto(mix_.data(), frames, rate, gain * panLevel(e.pan),
                                        gain * panLevel(-e.pan))) {
            ++effect;
        } else {
            effect = effects_.erase(effect);
        }
    }
}

void MixingAudioPlayer::render(std::int16_t* out, std::size_t frames, int rate) {
    std::lock_guard<std::mutex> hold(lock_);
    mix_.assign(frames * 2, 0.0f);
    if (rate > 0) {
        if (music_ && !musicPaused_ && !music_->mixInto(mix_.data(), frames, rate, 1.0f, 1.0f)) {
            music_.reset();
        }
        mixEffects(frames, rate);
    }
    std::transform(mix_.begin(), mix_.end(), out, toSample);
}

}  // namespace pf
