#pragma once

#include <cairo.h>

#include "common/Girls.h"

namespace assetgen::spa {

// The whole girl of the spa close-up: hair peeking from under the towel, face with all its
// features, neck and shoulders in a bathrobe. Drawn in design coordinates.
void drawSpaGirl(cairo_t* cr, const Girl& girl);

}  // namespace assetgen::spa
