#pragma once

#include <cairo.h>

// The makeup room behind the girl, the side desk that carries the tray, and the tray's page
// arrows. All in design coordinates.

namespace assetgen::makeup::room {

void drawBackground(cairo_t* cr);
// The desk where it stands when slid in; its three mats lie under the tray slots.
void drawSideDesk(cairo_t* cr);
// A round arrow button centred on (x, y), pointing up or down.
void drawArrow(cairo_t* cr, double x, double y, bool up);

}  // namespace assetgen::makeup::room
