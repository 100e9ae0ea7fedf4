/*
 * Holds a cairo surface and its context from creation to release.
 */
#include "shell/Image.h"

namespace assetgen::shell {

// Members initialise in declaration order, so surface_ must stay declared before cr_.
Image::Image(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Image::~Image() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Image::save(const Output& out, const std::string& name) const {
    out.writePng(name, surface_);
}

}  // namespace assetgen::shell
