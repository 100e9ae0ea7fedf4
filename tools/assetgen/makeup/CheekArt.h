#pragma once

#include <cairo.h>

#include "makeup/Features.h"
#include "makeup/Looks.h"

// Blusher on both cheeks and the little face stickers ("tattoos"), in design coordinates.

namespace assetgen::makeup::cheeks {

void drawBlush(cairo_t* cr, const BlushLook& look, unsigned seed);
// One sticker centred on `at`, about `size` units across.
void drawSticker(cairo_t* cr, Sticker kind, Point at, double size);

}  // namespace assetgen::makeup::cheeks
