#pragma once

#include "platform/io/Image.h"

namespace pf {

// The bound framebuffer's bottom-left width x height pixels as an image with rows top to
// bottom (GL hands them bottom to top). Colours are as stored: premultiplied.
Image readFramebufferUpright(int width, int height);

// Premultiplied to straight alpha; fully transparent pixels become transparent black.
void unpremultiply(Image& image);

// What a window shows ignores alpha: every pixel becomes opaque, colours as they are.
void makeOpaque(Image& image);

}  // namespace pf
