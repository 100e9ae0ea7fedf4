#pragma once

#include <cstdint>

#include "sounds/Signal.h"

namespace assetgen::sound {

// A breath of filtered noise: band-passed around a centre that may sweep from `hz` to
// `endHz`, shaped like a Voice (linear attack, exponential decay, release fade).
struct NoiseBurst {
    double hz = 2000;
    double endHz = 0;  // 0 = no sweep
    double q = 0.8;
    double seconds = 0.1;
    double attack = 0.002;
    double decay = 0.05;  // 0 = hold
    double release = 0.02;
    double gain = 0.5;
    std::uint32_t seed = 1;
};

void addNoiseBurst(Signal& out, int start, const NoiseBurst& n, bool wrap = false);

}  // namespace assetgen::sound
