#pragma once

#include <cstdint>

#include "common/Rng.h"

namespace assetgen::sound {

// White noise from a fixed-seed xorshift generator: the same seed gives the same sound.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : rng_(seed) {}

    // Uniform in -1..1.
    float next() {
        return static_cast<float>(rng_.nextWord() >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

    // Uniform in 0..1.
    double unit() { return 0.5 * (static_cast<double>(next()) + 1.0); }

  private:
    Rng rng_;
};

}  // namespace assetgen::sound
