#pragma once

#include <cairo.h>

#include <string>

#include "makeup/FaceLayers.h"

// The face layers of the wardrobe: nine variants of each, in the same colour families as the
// makeup table (variant k here is the makeup table's choice k). Variant 1 of the eyes and of
// the hair is the girl's own: her eye colour and her hair are in her body image, and these
// layers only add glints, a shine and a clip over them.
namespace dressup {

inline constexpr int kFaceVariants = 9;

void drawEyes(cairo_t* cr, int variant);  // variant 1: her own iris shows through
void drawEyeshadow(cairo_t* cr, int variant);
void drawEyelash(cairo_t* cr, int variant);
void drawLips(cairo_t* cr, int variant);  // variant 1: a clear gloss over her own lips
void drawEyebrow(cairo_t* cr, int variant);
void drawBlush(cairo_t* cr, int variant);
void drawEarrings(cairo_t* cr, int variant);
void drawHair(cairo_t* cr, int variant);

// The wardrobe's file showing the makeup table's choice `variant` (1-based) of a family, or
// empty where the wardrobe has no such family (liner, stickers).
std::string faceLayerFile(assetgen::makeup::Family chosen, int variant);

}  // namespace dressup
