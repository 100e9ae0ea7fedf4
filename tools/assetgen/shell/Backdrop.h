#pragma once

#include <cairo.h>

#include <cstdint>

#include "common/Girls.h"

namespace assetgen::shell {

// Pieces of the full-screen backgrounds, drawn in pixel coordinates of a 768 x 1024 image.
inline constexpr int kScreenWidth = 768;
inline constexpr int kScreenHeight = 1024;

void paintVerticalGradient(cairo_t* cr, Rgb top, Rgb bottom);
// Soft rays of light fanning out from (cx, cy).
void paintRays(cairo_t* cr, double cx, double cy, int count, double alpha);
void paintCloud(cairo_t* cr, double cx, double cy, double size);
// Small four-pointed twinkles and dots scattered over a rectangle, placed by a fixed seed.
void paintTwinkles(cairo_t* cr, double x, double y, double w, double h, int count,
                   std::uint32_t seed, Rgb colour);
// A floor from pixel row `top` to the bottom, its far edge gently curved.
void paintFloor(cairo_t* cr, double top, Rgb near, Rgb far);
// A soft shadow ellipse a figure stands on.
void paintSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour);
void paintBubble(cairo_t* cr, double cx, double cy, double r);

}  // namespace assetgen::shell
