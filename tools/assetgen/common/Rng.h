#pragma once

#include <cstdint>

namespace assetgen {

// A small fixed-seed xorshift generator: every run scatters the same "random" details.
class Rng {
  public:
    // Which bits of the 32-bit state make a draw in [0, 1). The screens were first drawn with
    // different choices; each keeps its own so that its pictures stay as they are.
    enum class Bits { High24, Low24, All32 };

    // A zero state would stay zero for ever, so a zero seed starts from `zeroSeed` instead.
    explicit Rng(std::uint32_t seed, Bits bits = Bits::High24, std::uint32_t zeroSeed = 0x9E3779B9u)
        : state_(seed != 0 ? seed : zeroSeed), bits_(bits) {}

    std::uint32_t nextWord() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double next() {  // 0 <= value < 1
        const std::uint32_t w = nextWord();
        switch (bits_) {
            case Bits::High24:
                return (w >> 8) * (1.0 / 16777216.0);
            case Bits::Low24:
                return (w & 0xFFFFFFu) * (1.0 / 16777216.0);
            case Bits::All32:
                break;
        }
        return w * (1.0 / 4294967296.0);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

  private:
    std::uint32_t state_;
    Bits bits_;
};

}  // namespace assetgen
