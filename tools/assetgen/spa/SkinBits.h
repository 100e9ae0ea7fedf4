#pragma once

#include <cairo.h>

// Small things on and around the skin, each drawn about its own centre: pimples, water
// drops, stray hairs, cucumber slices, the invisible probes and the eraser brush.
namespace assetgen::spa {

void drawPimple(cairo_t* cr);
void drawWaterDrop(cairo_t* cr);
void drawStrayHair(cairo_t* cr, int variant);  // 1, 3 or 4 as in the file names
void drawCucumberSlice(cairo_t* cr, double radius);
void drawProbeDot(cairo_t* cr, double radius);
void drawBrushDot(cairo_t* cr, double solidRadius, double radius);

}  // namespace assetgen::spa
