#pragma once

#include <cairo.h>

#include <string>

#include "common/Output.h"

namespace assetgen::shell {

// One image being drawn: an ARGB surface with its drawing context, released on scope exit.
class Image {
  public:
    Image(int width, int height);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void save(const Output& out, const std::string& name) const;

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace assetgen::shell
