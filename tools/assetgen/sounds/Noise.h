#pragma once

#include <cstdint>

namespace assetgen::sound {

// White noise from a fixed-seed xorshift generator: the same seed gives the same sound.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

    // Uniform in -1..1.
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

    // Uniform in 0..1.
    double unit() { return 0.5 * (static_cast<double>(next()) + 1.0); }

  private:
    std::uint32_t state_;
};

}  // namespace assetgen::sound
