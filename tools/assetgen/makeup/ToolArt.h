#pragma once

#include <cairo.h>

// The category icons and the tools of the bottom panel. Each draws centred on (0, 0), y up,
// filling a box of the given size (its node's touch rectangle).

namespace assetgen::makeup::tools {

using DrawTool = void (*)(cairo_t* cr, double w, double h);

void hairIcon(cairo_t* cr, double w, double h);
void lensIcon(cairo_t* cr, double w, double h);
void eyelinerIcon(cairo_t* cr, double w, double h);
void eyelinerPencil(cairo_t* cr, double w, double h);
void eyeshadowPalette(cairo_t* cr, double w, double h);
void eyeshadowBrush(cairo_t* cr, double w, double h);
void mascara(cairo_t* cr, double w, double h);
void mascaraWand(cairo_t* cr, double w, double h);
void eyebrowIcon(cairo_t* cr, double w, double h);
void eyebrowBrush(cairo_t* cr, double w, double h);
void blushCompact(cairo_t* cr, double w, double h);
void blushBrush(cairo_t* cr, double w, double h);
void lipstick(cairo_t* cr, double w, double h);
void earringIcon(cairo_t* cr, double w, double h);
void tattooIcon(cairo_t* cr, double w, double h);

}  // namespace assetgen::makeup::tools
