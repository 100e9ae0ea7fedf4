#pragma once

#include <cstdint>
#include <string_view>

namespace pf {

// Each emitter's own random numbers. The sequence is fixed by the seed on every platform
// (the standard distributions differ between library implementations, which would make a
// replayed session differ between machines). Splitmix64 steps.
class ParticleRandom {
  public:
    explicit ParticleRandom(std::uint64_t seed) : state_(seed) {}

    // FNV-1a of the name: every emitter of one file starts with the same numbers.
    static constexpr std::uint64_t seedFor(std::string_view name) {
        std::uint64_t h = 0xcbf29ce484222325ull;
        for (char c : name) {
            h ^= static_cast<std::uint8_t>(c);
            h *= 0x100000001b3ull;
        }
        return h;
    }

    // Uniform in [-1, 1).
    float symmetric() {
        constexpr float kScale = 1.0f / 8388608.0f;  // 2 / 2^24
        return static_cast<float>(next() >> 40) * kScale - 1.0f;
    }

  private:
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace pf
