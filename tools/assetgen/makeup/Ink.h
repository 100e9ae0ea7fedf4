#pragma once

#include <cairo.h>

#include <cstdint>

#include "common/Girls.h"
#include "common/Paint.h"
#include "common/Rng.h"
#include "makeup/Features.h"

// The makeup table's own touches on the shared drawing vocabulary: its outline is about half
// transparent and 3 units wide unless said otherwise, its twinkles white, and the paint strokes
// only its drawings need (union outlines, radial fills, hearts, tapered curves).

namespace assetgen::makeup {

inline constexpr double kOutlineAlpha = 0.55;

// Strokes the current path with the soft outline (kOutline, half transparent) and clears it.
inline void outline(cairo_t* cr, double width = 3.0, double alpha = kOutlineAlpha) {
    strokeOutline(cr, {width, alpha});
}
// Fills the current path with one colour and outlines it.
inline void fillOutlined(cairo_t* cr, Rgb fill, double width = 3.0) {
    assetgen::fillOutlined(cr, fill, {width, kOutlineAlpha});
}
// Outlines the current path wide, then fills it: for shapes made of overlapping pieces
// (petals, curls) whose inner edges must not show.
void fillUnionOutlined(cairo_t* cr, Rgb fill, double width = 3.0);
// Fills the current path with a radial gradient around (cx, cy) and keeps the path.
void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer,
                double alpha = 1.0);

void heartPath(cairo_t* cr, double cx, double cy, double size);  // size = width, y up
// A white four-pointed twinkle.
inline void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha = 0.95) {
    assetgen::sparkle(cr, cx, cy, r, 0.22 * r, {1, 1, 1}, alpha);
}
// A soft round spot that fades to nothing at its edge (blush, glow).
inline void softSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
    assetgen::softSpot(cr, cx, cy, rx, ry, c, alpha, {0.55, 0.8});
}

struct Cubic {
    Point a, b, c, d;
    Point at(double t) const;
    Point slope(double t) const;
};
// Adds a closed path along `c` whose width runs from w0 at its start to w1 at its end:
// lashes, brows, liner wings, hair strands.
void taperedCurve(cairo_t* cr, const Cubic& c, double w0, double w1);

// Draws `fn` once as is and once mirrored about the face's vertical axis.
template <typename Fn>
void bothSides(cairo_t* cr, double axisX, Fn&& fn) {
    fn();
    cairo_save(cr);
    cairo_translate(cr, 2.0 * axisX, 0.0);
    cairo_scale(cr, -1.0, 1.0);
    fn();
    cairo_restore(cr);
}

// The fixed-seed generator for glitter, so every run draws the same dots; its draws use all
// 32 bits of the state.
inline Rng glitterRng(std::uint32_t seed) {
    return Rng(seed, Rng::Bits::All32);
}

}  // namespace assetgen::makeup
