#pragma once

#include <cairo.h>

// The shared overlays laid on whichever girl is chosen (one image each for all three).
namespace assetgen::spa {

void drawEyesLayer(cairo_t* cr);  // open eyes with see-through irises
void drawLipsLayer(cairo_t* cr);  // a translucent gloss over her own lip colour
void drawBrowLayer(cairo_t* cr);  // a faint edge that keeps her own brow colour
void drawHeadTowel(cairo_t* cr);
void drawDirtyFace(cairo_t* cr);  // smudges on the skin that the shower fades

}  // namespace assetgen::spa
