#pragma once

#include <cairo.h>

// The spa room behind the girl, the tool panel and its page buttons.
namespace assetgen::spa {

void drawSpaRoom(cairo_t* cr);                                 // full screen, design coordinates
void drawToolPanel(cairo_t* cr, double width, double height);  // about its centre
void drawPageButton(cairo_t* cr, bool forward);

}  // namespace assetgen::spa
