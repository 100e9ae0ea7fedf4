/*
 * Turns design points into image pixels, flipping y.
 */
#include "common/NodeBox.h"

namespace assetgen {

PixelPoint designToPixel(const NodeBox& box, Point p) {
    return {p.x - box.position.x + box.anchorX * box.width,
            (box.position.y - p.y) + (1.0 - box.anchorY) * box.height};
}

cairo_matrix_t designToPixelMatrix(const NodeBox& box) {
    // The pixel of design (0, 0) is the matrix's translation, so both mappings agree.
    const PixelPoint origin = designToPixel(box, {0.0, 0.0});
    cairo_matrix_t m;
    cairo_matrix_init(&m, 1.0, 0.0, 0.0, -1.0, origin.u, origin.v);
    return m;
}

}  // namespace assetgen
