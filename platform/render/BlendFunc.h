#pragma once

#include <cstdint>

namespace pf {

// Blend factors as GL enum values, kept by sprites for the renderer. Colours in the
// renderer are premultiplied, so the normal blend is ONE / ONE_MINUS_SRC_ALPHA.
struct BlendFunc {
    std::uint32_t src = 1;       // GL_ONE
    std::uint32_t dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA

    static constexpr std::uint32_t kZero = 0;
    static constexpr std::uint32_t kOne = 1;
    static constexpr std::uint32_t kOneMinusSrcColor = 0x0301;
    static constexpr std::uint32_t kSrcAlpha = 0x0302;
    static constexpr std::uint32_t kOneMinusSrcAlpha = 0x0303;
    static constexpr std::uint32_t kDstAlpha = 0x0304;
    static constexpr std::uint32_t kOneMinusDstAlpha = 0x0305;

    static constexpr BlendFunc normal() { return {kOne, kOneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {kSrcAlpha, kOne}; }
    // Clears what it covers: drawn into a canvas, a brush with this blend erases.
    static constexpr BlendFunc erase() { return {kZero, kOneMinusSrcAlpha}; }

    // True when a clear source (0, 0, 0, 0) leaves the target as it is: any source factor
    // times zero is zero, so the destination factor must then be one.
    constexpr bool keepsTargetUnderClear() const {
        return dst == kOne || dst == kOneMinusSrcAlpha || dst == kOneMinusSrcColor;
    }

    constexpr bool operator==(const BlendFunc&) const = default;
};

}  // namespace pf
