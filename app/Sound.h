#pragma once

#include <string>

namespace game {

// The one rule for every sound effect of the game: played once (loop off, pitch 1.0, pan
// 0.0, gain 1.0) when MUSIC is exactly 1, otherwise not at all. Returns the audio player's
// effect id, 0 when nothing was played.
unsigned playEffect(const std::string& file);
// The same rule for an effect that repeats until it is stopped by its id.
unsigned playLoopedEffect(const std::string& file);
// Stops a looped effect; id 0 (nothing played) stops nothing.
void stopEffect(unsigned id);

// The sound switch. Off: pause the music, silence effects, MUSIC = 0. On: resume the music,
// resume effects left paused (by a main menu built with the sound off), effects at full
// volume (5.0, taken as 1), MUSIC = 1.
void switchSoundOff();
void switchSoundOn();
// Makes the audio player agree with MUSIC without changing it (a play scene's toolbar does
// this when it is built).
void applySoundState();

}  // namespace game
