#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Color.h"

namespace pf {

// An 8-bit RGBA picture in memory: straight (not premultiplied) alpha, rows top to bottom,
// four bytes per pixel, no padding between rows. An aggregate, so `Image{w, h, bytes}` works.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // True when there is nothing to show: no size, or bytes that do not match the size.
    bool empty() const {
        return width <= 0 || height <= 0 || rgba.size() != byteCount(width, height);
    }

    // The pixel at column x, row y (0, 0 is the top-left corner); the caller keeps x, y inside.
    Color4B pixel(int x, int y) const {
        const std::uint8_t* p = rgba.data() + offset(x, y);
        return {p[0], p[1], p[2], p[3]};
    }

    void setPixel(int x, int y, Color4B c) {
        std::uint8_t* p = rgba.data() + offset(x, y);
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }

    // A width x height picture of one colour.
    static Image filled(int width, int height, Color4B c) {
        Image image{width, height, std::vector<std::uint8_t>(byteCount(width, height))};
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = c.r;
            image.rgba[i + 1] = c.g;
            image.rgba[i + 2] = c.b;
            image.rgba[i + 3] = c.a;
        }
        return image;
    }

    static std::size_t byteCount(int width, int height) {
        if (width <= 0 || height <= 0) return 0;
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }

  private:
    std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)) *
               4;
    }
};

}  // namespace pf
