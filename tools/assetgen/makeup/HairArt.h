#pragma once

#include <cairo.h>

#include "makeup/Looks.h"

// The nine hairstyles, each framing the shared face, in design coordinates.

namespace assetgen::makeup::hair {

void drawStyle(cairo_t* cr, const HairLook& look);

}  // namespace assetgen::makeup::hair
