#pragma once

#include <cairo.h>

namespace assetgen::spa {

// An image surface for one node, set up so that drawing happens in design coordinates
// (768 x 1024, origin bottom-left, y up). The node's position is at the anchor point of the
// image (the centre unless the node moves its anchor): with the default anchor, design point
// (x, y) lands on pixel (x - X + W/2, (Y - y) + H/2). Overlays drawn here therefore fall on
// the face exactly where the scene places their node; tools use X = Y = 0 and draw about
// their own centre.
class DesignCanvas {
  public:
    DesignCanvas(double nodeX, double nodeY, int width, int height, double anchorX = 0.5,
                 double anchorY = 0.5);
    ~DesignCanvas();
    DesignCanvas(const DesignCanvas&) = delete;
    DesignCanvas& operator=(const DesignCanvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // True when the one-pixel frame of the image is fully transparent, i.e. nothing drawn
    // was cut off by the canvas.
    bool edgesClear() const;

  private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace assetgen::spa
