#pragma once

#include <cairo.h>

#include "common/Paint.h"
#include "common/Point.h"
#include "common/Rng.h"

// The spa's own touches on the shared drawing vocabulary: its outline is a little lighter than
// the shell's and 3 units wide unless said otherwise; its spots are round.
namespace assetgen::spa {

inline constexpr double kOutlineAlpha = 0.6;

// Strokes the current path with the spa's outline and clears it.
inline void outline(cairo_t* cr, double width = 3.0) {
    strokeOutline(cr, {width, kOutlineAlpha});
}
// Fills the current path with c, then outlines it.
inline void fillOutlined(cairo_t* cr, Rgb c, double width = 3.0) {
    assetgen::fillOutlined(cr, c, {width, kOutlineAlpha});
}
// Fills the current path with a vertical gradient (top colour at yTop, bottom at yBottom),
// then outlines it.
inline void fillGradientOutlined(cairo_t* cr, Rgb top, Rgb bottom, double yTop, double yBottom,
                                 double width = 3.0) {
    assetgen::fillGradientOutlined(cr, top, bottom, yTop, yBottom, {width, kOutlineAlpha});
}

void curve(cairo_t* cr, Point c1, Point c2, Point to);  // cairo_curve_to on Points

// A soft round spot: colour c at alpha in the middle, fading to nothing at radius r.
void softSpot(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// A small white gloss highlight (an ellipse with a soft fade).
inline void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.7) {
    assetgen::softSpot(cr, cx, cy, rx, ry, {1, 1, 1}, alpha, {0.6, 0.8});
}
// A sparkle: a four-pointed star.
inline void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0) {
    assetgen::sparkle(cr, cx, cy, r, r * 0.28 * 0.3, c, alpha);
}

}  // namespace assetgen::spa
