#pragma once

#include <cairo.h>

#include "makeup/Looks.h"

// The eye layers, drawn in design coordinates where they belong on the shared face: the eye
// whites and lenses that lie under the girl, and the eye makeup that lies over her.

namespace assetgen::makeup::eyes {

void drawWhites(cairo_t* cr);
void drawLens(cairo_t* cr, const LensLook& look);
void drawShadow(cairo_t* cr, const ShadowLook& look, unsigned seed);
void drawLiner(cairo_t* cr, const LinerLook& look, unsigned seed);
void drawLashes(cairo_t* cr, const LashLook& look);
void drawBrows(cairo_t* cr, const BrowLook& look);

}  // namespace assetgen::makeup::eyes
