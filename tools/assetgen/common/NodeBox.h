#pragma once

#include <cairo.h>

#include "common/Point.h"

namespace assetgen {

// A node of a scene and its image: the scene puts the node at `position` (design space,
// 768 x 1024, origin bottom-left, y up) and shows the W x H image there, which is also the
// node's touch rectangle. The position names the image's anchor point, its centre unless the
// node moves its anchor (a clock hand turns about the middle of its lower edge).
struct NodeBox {
    Point position;
    int width, height;
    double anchorX = 0.5, anchorY = 0.5;
};

struct PixelPoint {
    double u, v;  // pixel column and row, rows growing downward
};

// The one mapping from design space to an image's pixels: with the anchor at the centre,
// design (x, y) lands on pixel (x - X + W/2, (Y - y) + H/2).
PixelPoint designToPixel(const NodeBox& box, Point p);
// The same mapping as a Cairo matrix, for drawing in design coordinates.
cairo_matrix_t designToPixelMatrix(const NodeBox& box);

}  // namespace assetgen
