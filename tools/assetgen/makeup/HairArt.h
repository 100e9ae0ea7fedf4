#pragma once

#include <cairo.h>

#include "makeup/Looks.h"

// The nine hairstyles, each framing the shared face, in design coordinates.

namespace assetgen::makeup::hair {

// A hairstyle layer. Every style but the trim sits on a round of hair around the head that
// reaches past each girl's own hair, so that none of hers shows beside it.
void drawStyle(cairo_t* cr, const HairLook& look);
// A girl's own hair as the character screen shows her, in her colours, without that round;
// her image carries it.
void drawOwn(cairo_t* cr, const Girl& who);
// The edge of that round, where her own hair ends.
void outlineVolume(cairo_t* cr);

}  // namespace assetgen::makeup::hair
