#pragma once

#include "platform/base/Vec2.h"

namespace pf {

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this applied after `inner`: (this * inner)(p) == this(inner(p)).
    Affine operator*(const Affine& inner) const;
    Affine inverse() const;
};

}  // namespace pf
