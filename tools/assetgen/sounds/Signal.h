#pragma once

#include <cmath>
#include <vector>

namespace assetgen::sound {

// Every sound of the game is mono, 44.1 kHz, generated as floats in -1..1.
inline constexpr int kSampleRate = 44100;
// One MPEG-1 layer III frame holds this many samples; loops are whole numbers of frames.
inline constexpr int kMp3FrameSamples = 1152;

using Signal = std::vector<float>;

inline int samplesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

inline double secondsOf(int sample) {
    return static_cast<double>(sample) / kSampleRate;
}

}  // namespace assetgen::sound
