#pragma once

#include <cairo.h>

// The care tools of pages 5 and 6 and the cucumber clock. Tools are drawn about their own
// centre (y up); the clock face and hand in design coordinates, around the clock's pivot.
namespace assetgen::spa {

void drawTweezers(cairo_t* cr, bool closed);  // tips at (-80, 20) from the centre
void drawPimpleRemover(cairo_t* cr);          // loop at (-93, 11) from the centre
void drawCucumberTray(cairo_t* cr);
void drawSteamer(cairo_t* cr);  // nozzle at the top
void drawWatchFace(cairo_t* cr);
void drawWatchHand(cairo_t* cr);

}  // namespace assetgen::spa
