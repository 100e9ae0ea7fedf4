#pragma once

#include <cairo.h>

#include "common/Girls.h"
#include "dressup/Paint.h"

// The body of the wardrobe figure, shared by the three girls and by the garments that follow
// its outline.
namespace dressup {

// The torso's outline between two heights, widened by `extra` on each side. When yBottom lies
// below the hips the outline closes through the crotch.
Path torso(double yTop, double yBottom, double extra = 0);

// The lips, a smile centred on the mouth; `scale` widens them for bolder lipsticks.
Path lips(double scale = 1);
// An eye's iris and its whole opening, grown by `grow` on every side.
Path iris(Point eye, double grow = 0);
Path eyeShape(Point eye, double grow = 0);

// Body, head, natural face and her own hair (left out only to find where that hair shows).
enum class OwnHairShown { Yes, No };
void drawGirl(cairo_t* cr, const assetgen::Girl& girl, OwnHairShown hair = OwnHairShown::Yes);
void drawGirlArms(cairo_t* cr, const assetgen::Girl& girl);  // the arm and hand layer
void drawEyeBack(cairo_t* cr);                               // eye whites and lids, shared

}  // namespace dressup
