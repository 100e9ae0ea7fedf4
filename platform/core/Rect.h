#pragma once

#include "platform/base/Vec2.h"
#include "platform/core/Size.h"

namespace pf {

// An axis-aligned rectangle: origin is the bottom-left corner (y grows upward).
// Both tests include the edges: a point on the border is inside, rectangles that only
// touch intersect.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }

    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersectsRect(const Rect& o) const {
        return maxX() >= o.minX() && o.maxX() >= minX() && maxY() >= o.minY() && o.maxY() >= minY();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace pf
