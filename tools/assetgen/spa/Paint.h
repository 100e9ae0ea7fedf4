#pragma once

#include <cairo.h>

#include <cstdint>

#include "common/Girls.h"

// Small drawing vocabulary shared by the spa art: colours, outlines, shapes, gradients.
namespace assetgen::spa {

struct Point {
    double x, y;
};

Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb lighter(Rgb c, double t);     // towards white
Rgb darker(Rgb c, double t);      // towards black

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// Strokes the current path with the soft outline (kOutline, semi-transparent); keeps the path
// when preserve is true.
void outline(cairo_t* cr, double width = 3.0, bool preserve = false);
// Fills the current path with c, then outlines it.
void fillOutlined(cairo_t* cr, Rgb c, double width = 3.0);
// Fills the current path with a vertical gradient (top colour at yTop, bottom at yBottom),
// then outlines it.
void fillGradient(cairo_t* cr, Rgb top, Rgb bottom, double yTop, double yBottom);
void fillGradientOutlined(cairo_t* cr, Rgb top, Rgb bottom, double yTop, double yBottom,
                          double width = 3.0);

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void circlePath(cairo_t* cr, double cx, double cy, double r);
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void curve(cairo_t* cr, Point c1, Point c2, Point to);  // cairo_curve_to on Points

// A soft round spot: colour c at alpha in the middle, fading to nothing at radius r.
void softSpot(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// A small white gloss highlight (an ellipse with a soft fade).
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.7);
// A sparkle: a four-pointed star.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);

// Deterministic xorshift generator: every run draws the same "random" details.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    double next();  // 0 <= value < 1
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

  private:
    std::uint32_t state_;
};

}  // namespace assetgen::spa
