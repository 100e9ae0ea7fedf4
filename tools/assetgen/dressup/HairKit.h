#pragma once

#include <cairo.h>

#include <functional>
#include <optional>
#include <vector>

#include "dressup/Paint.h"

// The pieces the wardrobe's hair is built from: the girls' own hair in their body images and
// the styles of the hair layer.
namespace dressup {

double smoothstep(double a, double b, double x);

// The hairline's height at dx from the face centre.
using Edge = std::function<double(double dx)>;
Edge blunt(double y);                   // straight across, rising a little at the temples
Edge swept(double low, double high);    // low on her right (the viewer's left), high on the other
Edge scallops(double y, double depth);  // little curls

// The front of the hair: the cap over the head, bounded below by the hairline, whose sides come
// down to sideY at the temples.
Path cap(double rx, double ry, double sideY, const Edge& hairline);

// Hair that lies behind the head: the face and neck are cut away, but for a band of
// kHairOnCheeks down the sides of the face (where dolly's locks frame it), and the body but
// for a band of kHairOnShoulders along its edges, where the hair falls over her shoulders.
inline constexpr double kHairOnCheeks = 12, kHairOnShoulders = 9;
// `edge`: the outline colour drawn along the cuts (none: the cuts stay bare).
void behind(cairo_t* cr, const std::function<void()>& draw, std::optional<Rgb> edge = {});

// The head's half-width at height y (0 above and below it).
double headHalfWidth(double y);

// Shade lines clipped to a shape.
void strands(cairo_t* cr, const Path& shape, Rgb shade, std::vector<std::vector<Point>> lines);
void bow(cairo_t* cr, Point c, double r, Rgb colour, double angle = 0);
Path puff(Point c, double r, int bumps);
// A long fall of hair in front of one shoulder (side -1: her right, the viewer's left), from
// the temple down to `bottom`.
Path curtain(double side, double bottom, double width, double wave);

// A closed outline symmetric about the face's middle, through the points of its right half
// (the viewer's right) given as (dx from the middle, y), from the top down.
std::vector<Point> mirrored(const std::vector<Point>& rightHalf);

// The outline through the points pushed outward by `grow` plus a ripple of `ripple` every
// `period` units along it (0: a smooth edge); the ripple is |sin|, so curls meet in dents.
// The ripple fades in below `rippleBelow`, for hair that is smooth on top and ends in locks.
Path grown(const std::vector<Point>& outline, double grow, double ripple = 0, double period = 1,
           double rippleBelow = 2000);

}  // namespace dressup
