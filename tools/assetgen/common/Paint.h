#pragma once

#include <cairo.h>

#include <numbers>

#include "common/Girls.h"

// The drawing vocabulary every screen's art shares: colours, paths, soft outlines, gradients.
// Path helpers add one sub-path to the current path; the fill and stroke helpers say whether
// they keep it. Where the screens draw a thing their own way (how see-through the outline
// is, how far a spot fades), that is a parameter here and each screen keeps its own value.
namespace assetgen {

Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb lighter(Rgb c, double t);     // towards white
Rgb darker(Rgb c, double t);      // towards black

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void circlePath(cairo_t* cr, double cx, double cy, double r);
// Whether a round path is closed where it starts or left open there: a stroke round an open
// one ends in two round caps instead of a join (the shell screens draw theirs so).
enum class PathEnds { Closed, Open };
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry,
                 PathEnds ends = PathEnds::Closed);
// A star with `points` tips on radius `outer` and dents on radius `inner`; the first tip lies
// at angle `firstTip` (radians in user space).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double firstTip);
// The first tip's angle for an upright star on a pixel canvas (y down) and on a design canvas
// (y up).
inline constexpr double kTipUpInPixels = -std::numbers::pi / 2;
inline constexpr double kTipUpInDesign = std::numbers::pi / 2;

// The soft outline every figure and item wears: kOutline with round joins and caps. Each
// screen chooses its width and how see-through it is.
struct OutlineStyle {
    double width;
    double alpha;
};
// Strokes the current path with the outline and clears it.
void strokeOutline(cairo_t* cr, OutlineStyle style);
// Fills the current path with `fill` (at fillAlpha), then outlines it (no outline when the
// width is 0); clears the path.
void fillOutlined(cairo_t* cr, Rgb fill, OutlineStyle style, double fillAlpha = 1.0);
// Fills the current path with a vertical gradient from `top` at y0 to `bottom` at y1 and keeps
// the path.
void fillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha = 1.0);
// As fillVertical, then outlines the path as fillOutlined does; clears the path.
void fillGradientOutlined(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1,
                          OutlineStyle style);

// How a soft spot fades: `keep` of its alpha is left at `at` of the way out, nothing at the
// edge.
struct SpotFade {
    double at;
    double keep;
};
// A soft round spot (blush, glow, dirt, a gloss highlight): colour c at alpha in the middle,
// fading to nothing at the edge of the ellipse (rx, ry).
void softSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha,
              SpotFade fade);
// A four-pointed twinkle of radius r filled with c; its sides curve in to `waist` from the
// centre.
void sparkle(cairo_t* cr, double cx, double cy, double r, double waist, Rgb c, double alpha);

}  // namespace assetgen
