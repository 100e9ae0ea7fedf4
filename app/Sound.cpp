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

void musicOn() {
    audio().resumeBackgroundMusic();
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
