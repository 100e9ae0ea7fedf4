#include "app/Sound.h"

#include "app/SharedState.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Director.h"

namespace game {
namespace {

// Above the player's range on purpose: the player takes anything above 1 as full volume.
constexpr float kEffectsOn = 5.0f;
constexpr float kEffectsOff = 0.0f;

pf::AudioPlayer& audio() {
    return pf::director().audio();
}

// Effects a silent main menu paused would otherwise hold their channels for the rest of
// the session: they go on (and end) with the music.
void musicOn() {
    audio().resumeBackgroundMusic();
    if (audio().effectsPaused()) audio().resumeAllEffects();
    audio().setEffectsVolume(kEffectsOn);
}

void musicOff() {
    audio().pauseBackgroundMusic();
    audio().setEffectsVolume(kEffectsOff);
}

}  // namespace

unsigned playEffect(const std::string& file) {
    if (MUSIC != 1) return 0;
    return audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

unsigned playLoopedEffect(const std::string& file) {
    if (MUSIC != 1) return 0;
    return audio().playEffect(file, true, 1.0f, 0.0f, 1.0f);
}

void stopEffect(unsigned id) {
    if (id != 0) audio().stopEffect(id);
}

void switchSoundOff() {
    musicOff();
    MUSIC = 0;
}

void switchSoundOn() {
    musicOn();
    MUSIC = 1;
}

void applySoundState() {
    if (MUSIC == 1) {
        musicOn();
    } else {
        musicOff();
    }
}

}  // namespace game
