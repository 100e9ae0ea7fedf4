#pragma once

#include <cairo.h>

#include <vector>

#include "common/Girls.h"
#include "dressup/Figure.h"

// Each girl's own hair, drawn into her body image so that she arrives in the wardrobe as the
// menu and the character screen show her: dolly's long golden hair with its fringe, pinky's
// long pink pigtails, sweety's big cloud of dark curls.
namespace dressup {

// The part behind her head (drawn before the face) and the part in front of it.
void drawOwnHairBehind(cairo_t* cr, const assetgen::Girl& girl);
void drawOwnHairFront(cairo_t* cr, const assetgen::Girl& girl);

// Where the hair layer's first variant clips its little bow: on the crown of all three.
inline constexpr Point kOwnHairClip{366, 866};

// Every other hairstyle hides the girl's own: inside the head its cap reaches over hers (caps
// up to rx 68, ry 70 round the head's centre, sides down to y 800, hairlines as low as y 844
// with their outline below), and around the head its hair fills this outline, the three
// girls' own hair with all its outlines and ties (a closed outline, symmetric about the
// face's middle).
std::vector<Point> ownHairReach();

}  // namespace dressup
