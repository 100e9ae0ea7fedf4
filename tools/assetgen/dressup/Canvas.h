#pragma once

#include <cairo.h>

#include <functional>

#include "dressup/Figure.h"

namespace dressup {

inline constexpr double kDesignHeight = 1024;

// An image whose centre is a node's position: design point (x, y) lands on pixel
// (x - X + W/2, (Y - y) + H/2), pixel y growing downward.
struct Frame {
    Pt node;
    int width, height;

    Pt toPixel(Pt design) const {
        return {design.x - node.x + width / 2.0, (node.y - design.y) + height / 2.0};
    }
    // The Cairo matrix that draws design coordinates into this image.
    cairo_matrix_t matrix() const {
        cairo_matrix_t m;
        cairo_matrix_init(&m, 1, 0, 0, -1, width / 2.0 - node.x, node.y + height / 2.0);
        return m;
    }
};

// A drawing made in design coordinates (y up).
using Drawing = std::function<void(cairo_t*)>;

struct Image {
    cairo_surface_t* surface;  // owned by the caller: cairo_surface_destroy
    Frame frame;
};

// Renders the drawing onto the smallest canvas centred on the node that holds all of its ink.
Image renderAtNode(Pt node, const Drawing& draw);
// Renders the drawing onto a canvas of a fixed size centred on the node.
Image renderFixed(Pt node, int width, int height, const Drawing& draw);

// The straight alpha and colour of one pixel of an image, 0..255 each.
struct Pixel {
    int r, g, b, a;
};
Pixel pixelAt(const Image& image, Pt design);

}  // namespace dressup
