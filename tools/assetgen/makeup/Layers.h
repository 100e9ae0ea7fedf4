#pragma once

#include <cairo.h>

#include <vector>

#include "makeup/Nodes.h"

// Lays finished node images over one another as the scene does, for the thumbnails that show
// a close-up of the girl wearing an item.

namespace assetgen::makeup {

struct Layer {
    cairo_surface_t* image;  // not owned
    Point centre;            // where its node puts it
};

// Paints `layers` in order onto `cr`, whose user space must be design coordinates (y up).
void paintLayers(cairo_t* cr, const std::vector<Layer>& layers);

}  // namespace assetgen::makeup
