#pragma once

// The frame both sprite benchmarks draw (bench_render with our GLES2 backend, bench_sfml_sprites
// with SFML): a 768 x 1024 opaque background and 300 alpha-blended 128 x 128 sprites of one
// soft-edged picture, at the same places. Plain data, so that either program can use it.

#include <cmath>
#include <cstdint>
#include <vector>

namespace sprite_frame {

inline constexpr int kWidth = 768;
inline constexpr int kHeight = 1024;
inline constexpr int kSpriteSize = 128;
inline constexpr int kSprites = 300;

// Straight-alpha RGBA, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A vertical gradient: every pixel opaque.
inline Picture background() {
    Picture p{kWidth, kHeight, std::vector<std::uint8_t>(size_t{kWidth} * kHeight * 4)};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* px = p.rgba.data() + (size_t{static_cast<unsigned>(y)} * kWidth + x) * 4;
            px[0] = static_cast<std::uint8_t>(120 + y * 100 / kHeight);
            px[1] = static_cast<std::uint8_t>(160 + x * 60 / kWidth);
            px[2] = 220;
            px[3] = 255;
        }
    }
    return p;
}

// A round, soft-edged blob: alpha falls from the centre to nothing at the edge.
inline Picture blob() {
    Picture p{kSpriteSize, kSpriteSize,
              std::vector<std::uint8_t>(size_t{kSpriteSize} * kSpriteSize * 4)};
    const double centre = (kSpriteSize - 1) / 2.0;
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            const double d = std::hypot(x - centre, y - centre) / centre;
            const double a = d >= 1 ? 0 : 1 - d * d;
            std::uint8_t* px =
                p.rgba.data() + (size_t{static_cast<unsigned>(y)} * kSpriteSize + x) * 4;
            px[0] = 255;
            px[1] = static_cast<std::uint8_t>(120 + 100 * (1 - d));
            px[2] = 180;
            px[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    }
    return p;
}

struct Place {
    float x, y;      // centre, in pixels from the bottom-left
    float rotation;  // degrees, clockwise
};

// The same 300 places on every run (a fixed linear congruential sequence).
inline std::vector<Place> places() {
    std::vector<Place> result;
    std::uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < kSprites; ++i) {
        const float x = next(kWidth);
        const float y = next(kHeight);
        result.push_back({x, y, next(360)});
    }
    return result;
}

}  // namespace sprite_frame
