#pragma once

#include <cairo.h>

#include <functional>
#include <span>
#include <vector>

#include "common/Girls.h"
#include "common/Paint.h"
#include "common/Rng.h"
#include "dressup/Figure.h"

// The wardrobe's own drawing vocabulary on top of the shared one: smooth outlines, limbs, and
// "pieces" (a filled shape with the soft outline every figure and item wears).
namespace dressup {

using assetgen::addStop;
using assetgen::darker;
using assetgen::lighter;
using assetgen::mix;
using assetgen::Rgb;
using assetgen::rgb;
using assetgen::setColour;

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
Path ellipse(Point centre, double rx, double ry, double angle = 0);
Path circle(Point centre, double r);
Path polygon(std::vector<Point> points);
// A closed curve through the points (Catmull-Rom), for soft organic outlines.
Path smooth(std::vector<Point> points);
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
void line(cairo_t* cr, std::vector<Point> points, Rgb colour, double width, double alpha = 1);

// Pattern motifs, drawn centred on a point with a size (the radius of the motif).
void heart(cairo_t* cr, Point c, double r);
void star(cairo_t* cr, Point c, double r, int points = 5, double inner = 0.45);
void flower(cairo_t* cr, Point c, double r, Rgb petals, Rgb centre);

// The wardrobe's scattered decoration: a fixed-seed generator whose seed is spread by a
// multiplier and whose draws take the low bits.
inline assetgen::Rng scatter(unsigned seed) {
    return assetgen::Rng(seed * 2654435761u + 1u, assetgen::Rng::Bits::Low24);
}

}  // namespace dressup
