/*
 * Reads the bound framebuffer into an upright image and converts its pixels in place.
 * unpremultiply() needs the alpha that makeOpaque() overwrites, so it cannot come second.
 */
#include "platform/render/gl/GlReadback.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

namespace pf {

Image readFramebufferUpright(int width, int height) {
    Image image{width, height, std::vector<std::uint8_t>(Image::byteCount(width, height))};
    // Without this return, a height of 0 would make bottom wrap around below.
    if (image.rgba.empty()) return image;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Rows are swapped in pairs towards the middle; with an odd height the middle row stays.
    for (size_t top = 0, bottom = static_cast<size_t>(height) - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = image.rgba.data() + top * row;
        std::uint8_t* b = image.rgba.data() + bottom * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return image;
}

void unpremultiply(Image& image) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        std::uint8_t* p = image.rgba.data() + i;
        const unsigned a = p[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            const unsigned straight = a == 0 ? 0 : (p[c] * 255u + a / 2) / a;
            p[c] = static_cast<std::uint8_t>(std::min(straight, 255u));
        }
    }
}

void makeOpaque(Image& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
}

}  // namespace pf
