#pragma once

#include <cairo.h>

#include "common/Girls.h"

// The makeup girl: head, neck and shoulders of one shared face, painted in one girl's skin,
// with her hair tucked under a cap of her own colour (every hairstyle covers it) and the eye
// openings cut out, so the eye whites and lenses lying under her show through.

namespace assetgen::makeup::girl {

void draw(cairo_t* cr, const Girl& who);

}  // namespace assetgen::makeup::girl
