#pragma once

#include <cairo.h>

#include "common/Girls.h"

// The makeup girl: head, neck and shoulders of one shared face, painted in one girl's skin,
// wearing her own hair as far as every other hairstyle covers it, and with the eye openings
// cut out, so the eye whites and lenses lying under her show through.

namespace assetgen::makeup::girl {

void draw(cairo_t* cr, const Girl& who);

}  // namespace assetgen::makeup::girl
