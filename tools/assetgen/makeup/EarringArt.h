#pragma once

#include <cairo.h>

#include "makeup/Looks.h"

// Earrings, hanging from both ear lobes of the shared face (design coordinates).

namespace assetgen::makeup::earrings {

void drawPair(cairo_t* cr, const EarringLook& look);
// One earring hanging from (0, 0), y up: for thumbnails and icons.
void drawOne(cairo_t* cr, const EarringLook& look);
// How far below the lobe an earring reaches (units before any scaling).
double dropLength(const EarringLook& look);

}  // namespace assetgen::makeup::earrings
