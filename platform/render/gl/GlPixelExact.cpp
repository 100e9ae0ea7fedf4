/*
 * Tests whether a command's frames land texel for pixel, by converting their corners to texels and
 * target pixels. A single frame that fails refuses the whole command.
 */
#include "platform/render/gl/GlPixelExact.h"

#include <cmath>

#include "platform/render/DrawList.h"

namespace pf {

namespace {

// Far below what moves a bilinear weight off an exact texel.
constexpr float kSlack = 1.0f / 1024.0f;

bool same(float a, float b) {
    return std::fabs(a - b) <= kSlack;
}
bool whole(float a) {
    return same(a, std::round(a));
}

struct Scale {
    float texelsX, texelsY;  // texture size
    float pixelsX, pixelsY;  // pixels per unit
};

// Corners as the draw list makes them: bottom-left, bottom-right, top-right, top-left.
bool quadIsExact(const Vertex* q, const Scale& s) {
    // Compared without slack, so even a slightly turned quad is refused.
    const bool axisAligned = q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x &&
                             q[1].x == q[2].x && q[0].u == q[3].u && q[1].u == q[2].u &&
                             q[0].v == q[1].v && q[2].v == q[3].v;
    if (!axisAligned) return false;
    // A quad 50 units wide at 2 pixels per unit covers 100 pixels, so it must span 100 texels,
    // such as u from 0 to 0.5 in a 200-texel texture. Absolute values let mirrored frames pass.
    const bool unscaled =
        same(std::fabs((q[1].x - q[0].x) * s.pixelsX), std::fabs((q[1].u - q[0].u) * s.texelsX)) &&
        same(std::fabs((q[2].y - q[1].y) * s.pixelsY), std::fabs((q[2].v - q[1].v) * s.texelsY));
    // With the scale equal, one corner on a whole pixel and a whole texel lines up the rest of the
    // quad.
    return unscaled && whole(q[0].x * s.pixelsX) && whole(q[0].y * s.pixelsY) &&
           whole(q[0].u * s.texelsX) && whole(q[0].v * s.texelsY);
}

}  // namespace

bool mapsTexelsOntoPixels(const DrawList& list, const DrawCommand& c, int textureWidth,
                          int textureHeight, float pixelsPerUnitX, float pixelsPerUnitY) {
    const auto& frames = list.frames();
    // Checked first because the loop takes pointers to four corners per frame.
    if (c.frameCount == 0 || (size_t{c.firstFrame} + c.frameCount) * 4 > frames.size()) {
        return false;
    }
    const Scale s{static_cast<float>(textureWidth), static_cast<float>(textureHeight),
                  pixelsPerUnitX, pixelsPerUnitY};
    for (std::uint32_t f = c.firstFrame; f < c.firstFrame + c.frameCount; ++f) {
        if (!quadIsExact(&frames[size_t{f} * 4], s)) return false;
    }
    return true;
}

}  // namespace pf
