#pragma once

#include <cairo.h>

#include <memory>

#include "common/NodeBox.h"

namespace assetgen {

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// A transparent image for one node whose context draws in design coordinates (y up) with
// round joins and caps, so art drawn where it belongs on the screen lands in place once the
// node shows the image.
class NodeCanvas {
  public:
    explicit NodeCanvas(const NodeBox& box);
    ~NodeCanvas();
    NodeCanvas(const NodeCanvas&) = delete;
    NodeCanvas& operator=(const NodeCanvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    const NodeBox& box() const { return box_; }
    // True when the one-pixel frame of the image is fully transparent, i.e. nothing drawn
    // was cut off by the canvas.
    bool edgesClear() const;
    // Ends drawing and hands the image over.
    Surface finish();

  private:
    NodeBox box_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace assetgen
