#pragma once

#include <cairo.h>

#include "makeup/Looks.h"

// The pieces hairstyles are built from, in design coordinates on the shared head. A style
// draws its back hair first, clears the face and neck out of it (that hair lies behind the
// head), then adds the cap, fringe and front locks, and last lets the ears show through.

namespace assetgen::makeup::hair {

// Fills the current path with the style's hair colours and outlines it.
void fillHair(cairo_t* cr, const HairLook& look);
// The same for a path of overlapping pieces (curls): only its outer edge is outlined.
void fillHairUnion(cairo_t* cr, const HairLook& look);
// Thin darker strands inside the current clip.
void strand(cairo_t* cr, const HairLook& look, double x0, double y0, double x1, double y1,
            double bend);

void clearHead(cairo_t* cr);  // face and neck: hair behind them must not show
// Hair goes behind the ears, so earrings hang in view; `margin` clears that much more round
// them.
void clearEars(cairo_t* cr, double margin = 0);

void cap(cairo_t* cr, const HairLook& look, bool parted);
// A round of hair all around the head, under everything else of a style.
void volume(cairo_t* cr, const HairLook& look);
void volumePath(cairo_t* cr);
void shine(cairo_t* cr);

enum class Edge { Straight, Wavy, Curly };
// Hair falling behind the shoulders down to `bottom`, `spread` units beyond the face.
void longFall(cairo_t* cr, const HairLook& look, double bottom, double spread, Edge edge);
void longFallPath(cairo_t* cr, double bottom, double spread, Edge edge);  // its outline only

void straightBangs(cairo_t* cr, const HairLook& look, double bottom);
void sweptBangs(cairo_t* cr, const HairLook& look);
void curtainBangs(cairo_t* cr, const HairLook& look);
void curlyBangs(cairo_t* cr, const HairLook& look);

// A round cluster of curls (puffs, buns) centred on (x, y).
void puff(cairo_t* cr, const HairLook& look, double x, double y, double r, bool curly);
// A hair tie: a ring of two bobbles or a scrunchie at (x, y).
void bobbles(cairo_t* cr, Rgb c, double x, double y, double r);
void bow(cairo_t* cr, Rgb c, double x, double y, double size, double tilt);

}  // namespace assetgen::makeup::hair
