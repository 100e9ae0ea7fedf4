#pragma once

#include <cairo.h>

#include <functional>
#include <span>
#include <vector>

#include "common/Girls.h"
#include "dressup/Figure.h"

// Small drawing vocabulary shared by every picture of the wardrobe: colours, smooth outlines,
// limbs, and "pieces" (a filled shape with the soft outline every figure and item wears).
namespace dressup {

using assetgen::Rgb;
using assetgen::rgb;

Rgb mix(Rgb a, Rgb b, double t);  // t = 0: a, t = 1: b
inline Rgb lighter(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
inline Rgb darker(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}
void setColour(cairo_t* cr, Rgb c, double alpha = 1);
// The soft outline drawn around a shape of the given fill.
Rgb outlineFor(Rgb fill);

// A path builder: adds one closed sub-path to the current path.
using Path = std::function<void(cairo_t*)>;

// Fills the union of the shapes with one colour and outlines the union (inner seams vanish).
void piece(cairo_t* cr, std::span<const Path> shapes, Rgb fill, double outline = 2.4);
void piece(cairo_t* cr, const Path& shape, Rgb fill, double outline = 2.4);
// As piece, then draws the decoration clipped to the shapes (patterns, shading, trims).
void piece(cairo_t* cr, std::span<const Path> shapes, Rgb fill,
           const std::function<void()>& decorate, double outline = 2.4);
void piece(cairo_t* cr, const Path& shape, Rgb fill, const std::function<void()>& decorate,
           double outline = 2.4);

// Paths.
Path ellipse(Pt centre, double rx, double ry, double angle = 0);
Path circle(Pt centre, double r);
Path polygon(std::vector<Pt> points);
// A closed curve through the points (Catmull-Rom), for soft organic outlines.
Path smooth(std::vector<Pt> points);
Path roundRect(double x, double y, double w, double h, double r);  // x, y: lower-left corner

// A limb along joints, widened by `extra`, from arc-length fraction t0 to t1 of its length.
// Round ends unless the end is cut flat (a sleeve or trouser hem).
struct LimbCut {
    double t0 = 0, t1 = 1, extra = 0;
    bool flatStart = false, flatEnd = false;
};
Path limb(std::span<const Joint> joints, LimbCut cut = {});
// The point and half-width at arc-length fraction t along the joints.
Joint along(std::span<const Joint> joints, double t);
// The fraction of a limb's length at which it reaches height y (legs and the left arm fall
// monotonically, so this is well defined for them).
double fractionAtY(std::span<const Joint> joints, double y);

// The body's half-width at height y (smooth through the table of the figure).
double bodyHalf(double y);
// The x of a leg's centre and its half-width at height y.
Joint legAt(std::span<const Joint> leg, double y);

// Strokes an open line.
void line(cairo_t* cr, std::vector<Pt> points, Rgb colour, double width, double alpha = 1);

// Pattern motifs, drawn centred on a point with a size (the radius of the motif).
void heart(cairo_t* cr, Pt c, double r);
void star(cairo_t* cr, Pt c, double r, int points = 5, double inner = 0.45);
void flower(cairo_t* cr, Pt c, double r, Rgb petals, Rgb centre);

// A small deterministic random sequence (xorshift), for scattered decoration.
class Scatter {
  public:
    explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    double next();  // 0..1
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

  private:
    unsigned state_;
};

}  // namespace dressup
