#pragma once

#include <cairo.h>

#include <functional>

#include "app/Placement.h"
#include "common/NodeBox.h"
#include "dressup/Figure.h"

namespace dressup {

inline constexpr double kDesignHeight = game::kDesignHeight;

// A drawing made in design coordinates (y up).
using Drawing = std::function<void(cairo_t*)>;

// An image drawn for a node: design point (x, y) lands on its pixel
// (x - X + W/2, (Y - y) + H/2), pixel y growing downward.
struct Image {
    cairo_surface_t* surface;  // owned by the caller: cairo_surface_destroy
    assetgen::NodeBox frame;
};

// Renders the drawing onto the smallest canvas centred on the node that holds all of its ink.
Image renderAtNode(Point node, const Drawing& draw);
// Renders the drawing onto a canvas of a fixed size centred on the node.
Image renderFixed(Point node, int width, int height, const Drawing& draw);

// The straight alpha and colour of one pixel of an image, 0..255 each.
struct Pixel {
    int r, g, b, a;
};
Pixel pixelAt(const Image& image, Point design);

}  // namespace dressup
