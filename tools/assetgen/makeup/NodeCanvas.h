#pragma once

#include <cairo.h>

#include <memory>

#include "makeup/Nodes.h"

namespace assetgen::makeup {

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

struct PixelPoint {
    double u, v;  // pixel column and row, rows growing downward
};

// The one mapping from design space to an image's pixels: a node at design (X, Y) shows its
// W x H image centred there, so design (x, y) lands on pixel (x - X + W/2, (Y - y) + H/2).
PixelPoint designToPixel(const NodeBox& box, DesignPoint p);
cairo_matrix_t designToPixelMatrix(const NodeBox& box);

// A transparent image for one node whose context draws in design coordinates (y up), so art
// drawn where it belongs on the face lands in place once the node shows the image.
class NodeCanvas {
  public:
    explicit NodeCanvas(const NodeBox& box);
    ~NodeCanvas();
    NodeCanvas(const NodeCanvas&) = delete;
    NodeCanvas& operator=(const NodeCanvas&) = delete;

    cairo_t* cr() const { return cr_; }
    const NodeBox& box() const { return box_; }
    // Ends drawing and hands the image over.
    Surface finish();

  private:
    NodeBox box_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace assetgen::makeup
