/*
 * Plays the game's sounds through JavaScript functions of the page. File names are first resolved
 * to full paths, and a file that is not found is logged and skipped before the page hears of it.
 * Effects are known by ids given out here, while the paused state is asked of the page.
 */
#include "web/WebAudioPlayer.h"

#include "platform/io/FileSystem.h"
#include "platform/io/Log.h"

// web/library.js
extern "C" {
void makeover_music_play(const char* path, int loop);
void makeover_music_pause();
void makeover_music_resume();
void makeover_music_stop();
void makeover_effect_play(unsigned id, const char* path, int loop, float rate, float pan,
                          float gain);
void makeover_effect_stop(unsigned id);
void makeover_effects_pause();
void makeover_effects_resume();
int makeover_effects_paused();
void makeover_effects_volume(float volume);
}

namespace web {

WebAudioPlayer::WebAudioPlayer(const pf::FileSystem& files) : files_(files) {}

// Returns an empty path after logging a missing file; callers must check for it.
std::string WebAudioPlayer::pathOf(const std::string& file) const {
    std::string path = files_.fullPath(file);
    if (path.empty()) pf::logTagged(pf::LogLevel::Warning, "audio", "cannot find %s", file.c_str());
    return path;
}

void WebAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    const std::string path = pathOf(file);
    if (path.empty()) return;
    makeover_music_play(path.c_str(), loop ? 1 : 0);
}

void WebAudioPlayer::pauseBackgroundMusic() {
    makeover_music_pause();
}

void WebAudioPlayer::resumeBackgroundMusic() {
    makeover_music_resume();
}

void WebAudioPlayer::stopBackgroundMusic() {
    makeover_music_stop();
}

unsigned WebAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                    float gain) {
    const std::string path = pathOf(file);
    // 0 means that nothing was started, and no id is used up.
    if (path.empty()) return 0;
    // The id is chosen on this side, so the page need not return one, and stopEffect later names
    // the effect by it.
    const unsigned id = nextId_++;
    makeover_effect_play(id, path.c_str(), loop ? 1 : 0, pitch, pan, gain);
    return id;
}

void WebAudioPlayer::stopEffect(unsigned id) {
    makeover_effect_stop(id);
}

void WebAudioPlayer::pauseAllEffects() {
    makeover_effects_pause();
}

void WebAudioPlayer::resumeAllEffects() {
    makeover_effects_resume();
}

bool WebAudioPlayer::effectsPaused() const {
    return makeover_effects_paused() != 0;
}

void WebAudioPlayer::setEffectsVolume(float volume) {
    // The clamped value is both kept and sent, so the two sides agree.
    volume_ = pf::clampEffectsVolume(volume);
    makeover_effects_volume(volume_);
}

}  // namespace web
