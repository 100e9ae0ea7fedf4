/*
 * Writes the calls that change playback as lines of text, then passes them on to forward_ with
 * their arguments unaltered. The lines all go through record(), which keeps the stored list and
 * the log in the same order. playEffect() alone forwards first and records second.
 */
#include "platform/audio/RecordingAudioPlayer.h"

#include <cstdarg>
#include <cstdio>

#include "platform/io/Log.h"

namespace pf {

void RecordingAudioPlayer::record(const char* fmt, ...) {
    // vsnprintf keeps at most 511 characters and the closing zero, so a longer line, say with a
    // very long file name, is cut in both the list and the log.
    char line[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(line, sizeof line, fmt, args);
    va_end(args);
    calls_.emplace_back(line);
    // Passed as an argument and not as the format, so a % in a file name is printed as it stands.
    logTagged(LogLevel::Info, "audio", "%s", line);
}

void RecordingAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic %s loop=%d", file.c_str(), loop ? 1 : 0);
    forward_->playBackgroundMusic(file, loop);
}

void RecordingAudioPlayer::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    forward_->pauseBackgroundMusic();
}

void RecordingAudioPlayer::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    forward_->resumeBackgroundMusic();
}

void RecordingAudioPlayer::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    forward_->stopBackgroundMusic();
}

// The id is only known after the call, so the line is written afterwards.
unsigned RecordingAudioPlayer::playEffect(const std::string& file, bool loop, float pitch,
                                          float pan, float gain) {
    const unsigned id = forward_->playEffect(file, loop, pitch, pan, gain);
    record("playEffect %s loop=%d pitch=%.2f pan=%.2f gain=%.2f id=%u", file.c_str(), loop ? 1 : 0,
           static_cast<double>(pitch), static_cast<double>(pan), static_cast<double>(gain), id);
    return id;
}

void RecordingAudioPlayer::stopEffect(unsigned id) {
    record("stopEffect %u", id);
    forward_->stopEffect(id);
}

void RecordingAudioPlayer::pauseAllEffects() {
    record("pauseAllEffects");
    forward_->pauseAllEffects();
}

void RecordingAudioPlayer::resumeAllEffects() {
    record("resumeAllEffects");
    forward_->resumeAllEffects();
}

void RecordingAudioPlayer::setEffectsVolume(float volume) {
    record("setEffectsVolume %.2f", static_cast<double>(volume));
    forward_->setEffectsVolume(volume);
}

std::size_t RecordingAudioPlayer::count(std::string_view prefix) const {
    std::size_t n = 0;
    for (const std::string& call : calls_) {
        // substr() stops at the end of a short line, which then compares unequal. The match is on
        // text alone: "stopEffect 3" also counts "stopEffect 30", and an empty prefix counts every
        // line.
        if (std::string_view(call).substr(0, prefix.size()) == prefix) ++n;
    }
    return n;
}

}  // namespace pf
