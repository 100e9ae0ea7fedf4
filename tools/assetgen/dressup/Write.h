#pragma once

#include <string>

#include "common/Output.h"
#include "dressup/Canvas.h"

namespace dressup {

// Writes the image under its file name and releases it.
inline void write(const assetgen::Output& out, const std::string& name, Image image) {
    out.writePng(name, image.surface);
    cairo_surface_destroy(image.surface);
}

// "01".."15": the two-digit number in the wardrobe's file names.
inline std::string twoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace dressup
