#pragma once

#include <cstdint>

namespace pf {

// 8-bit straight-alpha colour.
struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

// A channel scaled by an opacity (0..255 each), rounded: premultiplied alpha.
constexpr std::uint8_t premultiplied(std::uint8_t channel, std::uint8_t opacity) {
    return static_cast<std::uint8_t>((unsigned(channel) * opacity + 127u) / 255u);
}

// Float colour, each channel 0..1, straight alpha.
struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr bool operator==(const Color4F&) const = default;
};

}  // namespace pf
