/*
 * Gives each node image a cairo context that accepts design coordinates, by setting one
 * flip-and-shift matrix, built from the node's box, before any drawing.
 */
#include "makeup/NodeCanvas.h"

namespace assetgen::makeup {

PixelPoint designToPixel(const NodeBox& box, DesignPoint p) {
    return {p.x - box.centre.x + box.width / 2.0, (box.centre.y - p.y) + box.height / 2.0};
}

// The offset is where the design origin lands: (56, 75) for a 112 x 150 box centred on (0, 0).
cairo_matrix_t designToPixelMatrix(const NodeBox& box) {
    const PixelPoint origin = designToPixel(box, {0.0, 0.0});
    cairo_matrix_t m;
    cairo_matrix_init(&m, 1.0, 0.0, 0.0, -1.0, origin.u, origin.v);
    return m;
}

NodeCanvas::NodeCanvas(const NodeBox& box)
    : box_(box),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height)),
      cr_(cairo_create(surface_)) {
    const cairo_matrix_t m = designToPixelMatrix(box);
    cairo_set_matrix(cr_, &m);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

NodeCanvas::~NodeCanvas() {
    if (cr_ != nullptr) cairo_destroy(cr_);
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

// Call once, after all drawing: cr() is null afterwards, and the nulled members stop the
// destructor from releasing the surface a second time.
Surface NodeCanvas::finish() {
    cairo_destroy(cr_);
    cr_ = nullptr;
    cairo_surface_flush(surface_);
    Surface out(surface_);
    surface_ = nullptr;
    return out;
}

}  // namespace assetgen::makeup
