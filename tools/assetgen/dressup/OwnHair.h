#pragma once

#include <cairo.h>

#include <vector>

#include "common/Girls.h"
#include "dressup/Figure.h"

// Each girl's own hair, drawn into her body image so that she arrives in the wardrobe as the
// menu and the character screen show her: dolly's long golden hair with its fringe, pinky's
// pink pigtails, sweety's dark curly puffs.
namespace dressup {

// The part behind her head (drawn before the face) and the part in front of it.
void drawOwnHairBehind(cairo_t* cr, const assetgen::Girl& girl);
void drawOwnHairFront(cairo_t* cr, const assetgen::Girl& girl);

// Where the hair layer's first variant clips its little bow: on the crown of all three.
inline constexpr Point kOwnHairClip{358, 850};

// Every other hairstyle hides the girl's own: inside the head its cap reaches over hers (caps
// up to rx 50, ry 56 round (kFaceX, 806), sides down to y 792, hairlines as low as y 839 with
// their outline below), and around the head its hair fills this outline, the three girls' own
// hair with all its outlines and ties (a closed outline, symmetric about the face's middle).
std::vector<Point> ownHairReach();

}  // namespace dressup
