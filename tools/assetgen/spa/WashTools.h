#pragma once

#include <cairo.h>

// The washing tools of pages 1 to 4, each drawn about its own centre (y up), except the soap
// dish, which is drawn in design coordinates so that it lies under the soap's resting place.
namespace assetgen::spa {

void drawSoap(cairo_t* cr);
void drawSoapDish(cairo_t* cr);
void drawPanelShower(cairo_t* cr);
void drawShowerHead(cairo_t* cr);  // the head under the finger; sprays from its upper left
void drawFoldedTowel(cairo_t* cr);
void drawUsedTowel(cairo_t* cr);
void drawLotionBottle(cairo_t* cr, int lotion);   // 1 clay jar, 2 rose pump, 3 honey pot
void drawLotionApplier(cairo_t* cr, int lotion);  // paints at (-20, 50) from its centre

}  // namespace assetgen::spa
