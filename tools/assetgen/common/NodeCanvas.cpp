/*
 * Gives one node an ARGB32 image of the box's size and a context whose matrix maps design units to
 * its pixels. Draw through the context first, check the edges if wanted, and call finish() last.
 * That call destroys the context and hands over the image, leaving both pointers null, so nothing
 * can be drawn or checked afterwards.
 */
#include "common/NodeCanvas.h"

#include <cstdint>

namespace assetgen {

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
    // Both pointers are null after finish(), so an image that was handed over isn't destroyed
    // here.
    if (cr_ != nullptr) cairo_destroy(cr_);
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

bool NodeCanvas::edgesClear() const {
    cairo_surface_flush(surface_);
    const int w = cairo_image_surface_get_width(surface_);
    const int h = cairo_image_surface_get_height(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    // Cairo keeps ARGB32 pixels as native-endian 32-bit words with alpha in the top byte, so the
    // shift works on either byte order.
    auto alphaAt = [&](int x, int y) {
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

Surface NodeCanvas::finish() {
    cairo_destroy(cr_);
    cr_ = nullptr;
    cairo_surface_flush(surface_);
    Surface out(surface_);
    surface_ = nullptr;
    return out;
}

}  // namespace assetgen
