/*
 * Sets up a cairo surface whose matrix maps design coordinates to the pixels of one node's image,
 * and can check afterwards whether the drawing touched the border.
 */
#include "spa/DesignCanvas.h"

#include <cstdint>

namespace assetgen::spa {

DesignCanvas::DesignCanvas(double nodeX, double nodeY, int width, int height, double anchorX,
                           double anchorY)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // The anchor sits at pixel (anchorX * W, (1 - anchorY) * H); y flips.
    cairo_matrix_t m;
    // For a node at (384, 512) and a 200 by 100 image with the default anchor, the offsets are
    // -284 and 562, so the node's own position lands on pixel (100, 50).
    cairo_matrix_init(&m, 1.0, 0.0, 0.0, -1.0, anchorX * width - nodeX,
                      nodeY + (1.0 - anchorY) * height);
    cairo_set_matrix(cr_, &m);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

DesignCanvas::~DesignCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool DesignCanvas::edgesClear() const {
    // Cairo may still hold pending drawing, so flush before reading pixels directly.
    cairo_surface_flush(surface_);
    const int w = cairo_image_surface_get_width(surface_);
    const int h = cairo_image_surface_get_height(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    auto alphaAt = [&](int x, int y) {
        // Stride is in bytes and can exceed the row's width, so rows are stepped in bytes and then
        // read as 32-bit pixels with alpha in the top 8 bits.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        return row[x] >> 24;
    };
    for (int x = 0; x < w; ++x) {
        if (alphaAt(x, 0) != 0 || alphaAt(x, h - 1) != 0) return false;
    }
    for (int y = 0; y < h; ++y) {
        if (alphaAt(0, y) != 0 || alphaAt(w - 1, y) != 0) return false;
    }
    return true;
}

}  // namespace assetgen::spa
