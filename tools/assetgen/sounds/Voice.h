#pragma once

#include "sounds/Signal.h"

namespace assetgen::sound {

enum class Wave { Sine, Triangle, SoftSquare };

// One pitched note: a waveform gliding from `hz` to `endHz`, shaped by a linear attack and
// an exponential decay, with an optional bell-like inharmonic partial. Notes are added
// into a signal; with `wrap` they ring on past its end into its start, which is how loops
// stay seamless.
struct Voice {
    double hz = 440;
    double endHz = 0;       // 0 = no glide
    double seconds = 0.2;   // length before the release fade
    double attack = 0.005;  // seconds
    double decay = 0.1;     // seconds for the level to fall to 1/e; 0 = hold
    double release = 0.02;  // fade after `seconds`
    double gain = 0.5;
    Wave wave = Wave::Sine;
    double bell = 0;  // level of the 2.76x partial (glockenspiel colour)
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the pitch
};

// Adds the voice to `out` starting at sample `start`.
void addVoice(Signal& out, int start, const Voice& v, bool wrap = false);

}  // namespace assetgen::sound
