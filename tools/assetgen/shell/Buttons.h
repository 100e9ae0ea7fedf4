#pragma once

#include <cairo.h>

#include "common/Girls.h"

namespace assetgen::shell {

enum class Icon { Gear, House, Note, NoteOff, Refresh, Camera, ArrowLeft, ArrowRight, Grid, Star };

// A round candy button centred on (cx, cy): a soft shadow just below, a disc shaded from
// light to `colour`, a white ring and the soft outline. The shadow stays within r + 3.5.
void drawRoundButton(cairo_t* cr, double cx, double cy, double r, Rgb colour);

// A white pictogram with the soft outline, `size` across, centred on (cx, cy).
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size);

// A pill-shaped button (name buttons, play) filling the box with a margin for the shadow.
void drawPillButton(cairo_t* cr, double x, double y, double w, double h, Rgb colour);

}  // namespace assetgen::shell
