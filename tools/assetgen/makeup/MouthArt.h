#pragma once

#include <cairo.h>

#include "makeup/Looks.h"

// Lips and teeth on the shared face's open smile, in design coordinates.

namespace assetgen::makeup::mouth {

void drawLips(cairo_t* cr, const LipLook& look, unsigned seed);
// The upper teeth, inside the opening so they never lie on a lip.
void drawTeeth(cairo_t* cr);

}  // namespace assetgen::makeup::mouth
