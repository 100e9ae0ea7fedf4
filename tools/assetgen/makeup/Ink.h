#pragma once

#include <cairo.h>

#include <cstdint>

#include "common/Girls.h"
#include "makeup/Features.h"

// Colours and the few paint strokes every makeup drawing shares: soft outlines, gradients,
// hearts, stars and sparkles.

namespace assetgen::makeup {

Rgb mix(Rgb a, Rgb b, double t);
inline Rgb lighter(Rgb c, double t) {
    return mix(c, rgb(0xFFFFFF), t);
}
inline Rgb darker(Rgb c, double t) {
    return mix(c, rgb(0x000000), t);
}

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// Strokes the current path with the soft outline (kOutline, half transparent) and clears it.
void outline(cairo_t* cr, double width = 3.0, double alpha = 0.55);
// Fills the current path with one colour and outlines it.
void fillOutlined(cairo_t* cr, Rgb fill, double width = 3.0);
// Outlines the current path wide, then fills it: for shapes made of overlapping pieces
// (petals, curls) whose inner edges must not show.
void fillUnionOutlined(cairo_t* cr, Rgb fill, double width = 3.0);
// Fills the current path with a vertical gradient from `top` at y0 to `bottom` at y1 and
// keeps the path.
void fillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha = 1.0);
// Fills the current path with a radial gradient around (cx, cy) and keeps the path.
void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer,
                double alpha = 1.0);

void heartPath(cairo_t* cr, double cx, double cy, double size);  // size = width, y up
void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
              double turn = 0.0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A white four-pointed twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha = 0.95);
// A soft round spot that fades to nothing at its edge (blush, glow).
void softSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha);

struct Cubic {
    DesignPoint a, b, c, d;
    DesignPoint at(double t) const;
    DesignPoint slope(double t) const;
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

// Small fixed-seed generator for glitter, so every run draws the same dots.
class Xorshift {
  public:
    explicit Xorshift(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    std::uint32_t next();
    double uniform(double lo, double hi);  // in [lo, hi)

  private:
    std::uint32_t state_;
};

}  // namespace assetgen::makeup
