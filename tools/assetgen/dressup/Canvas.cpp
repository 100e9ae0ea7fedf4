/*
 * Turns a vector drawing into a pixel image framed around a node. The drawing runs once, into a
 * recording that can be replayed on canvases of different sizes: first over the padded design
 * space to measure its ink, then onto the final canvas. The fixed-size path skips the measuring.
 * Reading a pixel back goes through the frame stored with the image, so callers can ask in design
 * coordinates whatever the canvas size.
 */
#include "dressup/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/NodeCanvas.h"

namespace dressup {

using assetgen::NodeBox;
using assetgen::NodeCanvas;
using assetgen::PixelPoint;

namespace {

constexpr int kMargin = 2;

// The recording stays the caller's to destroy; the new surface is released from the canvas and
// passes to the returned Image.
Image replay(cairo_surface_t* recording, const NodeBox& frame) {
    NodeCanvas canvas(frame);
    cairo_set_source_surface(canvas.cr(), recording, 0, 0);
    cairo_paint(canvas.cr());
    return {canvas.finish().release(), frame};
}

// Null extents make the recording unbounded, so nothing is cropped before it is measured. The
// caller must destroy the returned surface.
cairo_surface_t* record(const Drawing& draw) {
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(recording);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    draw(cr);
    cairo_destroy(cr);
    return recording;
}

// The result is even, so half of it is a whole number of pixels: a half of 10.3 gives 2 * 11 + 4 =
// 26.
int evenSpan(double half) {
    return 2 * static_cast<int>(std::ceil(half)) + 2 * kMargin;
}

// The design-space box holding every pixel with ink (alpha > 0), found by rendering the drawing
// over the whole design space with a margin.
struct Box {
    double x0, y0, x1, y1;
};

Box inkBox(cairo_surface_t* recording) {
    // Ink more than 64 units outside the 768 by 1024 design space is not measured.
    constexpr int kPad = 64;
    const NodeBox all{{384, 512}, 768 + 2 * kPad, 1024 + 2 * kPad};
    Image probe = replay(recording, all);
    cairo_surface_flush(probe.surface);
    const unsigned char* data = cairo_image_surface_get_data(probe.surface);
    const int stride = cairo_image_surface_get_stride(probe.surface);
    int minX = all.width, minY = all.height, maxX = -1, maxY = -1;
    for (int y = 0; y < all.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < all.width; ++x) {
            if ((row[x] >> 24) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    cairo_surface_destroy(probe.surface);
    // No ink at all: an empty box at the design centre still gives renderAtNode usable numbers.
    if (maxX < 0) return {384, 512, 384, 512};
    // Pixel columns and rows back to design coordinates (y up).
    const double left = minX + (384 - all.width / 2.0), right = maxX + 1 + (384 - all.width / 2.0);
    // The + 1 takes the far edge of the last inked pixel. With a height of 1152, row 64 starts at
    // y = 512 + 576 - 64 = 1024.
    const double top = 512 + all.height / 2.0 - minY, bottom = 512 + all.height / 2.0 - (maxY + 1);
    return {left, bottom, right, top};
}

}  // namespace

Image renderAtNode(Point node, const Drawing& draw) {
    cairo_surface_t* recording = record(draw);
    const Box ink = inkBox(recording);
    // The farther side sets both halves, which keeps the node centred: ink from 370 to 400 around
    // x = 384 gives 16.
    const double halfW = std::max({node.x - ink.x0, ink.x1 - node.x, 1.0});
    const double halfH = std::max({node.y - ink.y0, ink.y1 - node.y, 1.0});
    Image image = replay(recording, NodeBox{node, evenSpan(halfW), evenSpan(halfH)});
    cairo_surface_destroy(recording);
    return image;
}

Image renderFixed(Point node, int width, int height, const Drawing& draw) {
    cairo_surface_t* recording = record(draw);
    Image image = replay(recording, NodeBox{node, width, height});
    cairo_surface_destroy(recording);
    return image;
}

Pixel pixelAt(const Image& image, Point design) {
    const PixelPoint p = designToPixel(image.frame, design);
    const int px = static_cast<int>(std::floor(p.u));
    const int py = static_cast<int>(std::floor(p.v));
    if (px < 0 || py < 0 || px >= image.frame.width || py >= image.frame.height)
        return {0, 0, 0, 0};
    cairo_surface_flush(image.surface);
    const unsigned char* row = cairo_image_surface_get_data(image.surface) +
                               py * cairo_image_surface_get_stride(image.surface);
    const auto word = reinterpret_cast<const std::uint32_t*>(row)[px];
    const int a = static_cast<int>(word >> 24);
    // Cairo stores colour multiplied by alpha: a stored 64 at alpha 128 comes back as 128. Zero
    // alpha is handled first to avoid dividing by it.
    auto unpremultiply = [a](std::uint32_t c) {
        return a == 0 ? 0
                      : static_cast<int>(std::lround(static_cast<double>(c & 0xFF) * 255.0 / a));
    };
    return {unpremultiply(word >> 16), unpremultiply(word >> 8), unpremultiply(word), a};
}

}  // namespace dressup
