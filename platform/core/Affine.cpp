/*
 * Composes and inverts the 2D transforms that place nodes.
 */
#include "platform/core/Affine.h"

namespace pf {

Affine Affine::operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return identity();  // a node scaled to 0 maps everything to one point
    const float k = 1.0f / det;
    // The translation is the inverted linear part applied to (-tx, -ty): scale 2 with tx 6 gives k
    // = 0.25 and a new tx of -3.
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace pf
