#pragma once

#include <cairo.h>

// The shapes of the one face the three makeup girls share, as Cairo paths in design
// coordinates. The left-side shapes are given; the right side is their mirror image about
// face::kMidX (use bothSides). The girl, every overlay and every thumbnail draw from these,
// which is what keeps the layers in register.

namespace assetgen::makeup::shape {

void faceOutline(cairo_t* cr);  // skin of the head, forehead to chin
void earLeft(cairo_t* cr);
void neck(cairo_t* cr);
void skull(cairo_t* cr);  // the round of the head that hair covers

// The eye opening, cut out of the girl so the lens under her shows through.
void eyeOpeningLeft(cairo_t* cr);
// The upper and lower lid edges of the opening as open curves, outer to inner corner.
void upperLidLeft(cairo_t* cr);
void lowerLidLeft(cairo_t* cr);
// A point on the upper lid curve, t from 0 (outer corner) to 1 (inner corner), with the
// outward normal there.
struct LidPoint {
    double x, y, nx, ny;
};
LidPoint upperLidAt(double t);
// The same on the lower lid; the normal points down and out of the eye.
LidPoint lowerLidAt(double t);
// Adds both eye openings to the path and clips to everything outside them: drawing on the
// lids must never tint the eyes themselves.
void clipOutsideEyes(cairo_t* cr);

// The open smile. Lips of every lipstick share the corners and the opening; `fullness`
// (0 = natural) makes the lips rounder.
void mouthOpening(cairo_t* cr);
void upperLip(cairo_t* cr, double fullness);
void lowerLip(cairo_t* cr, double fullness);
void teeth(cairo_t* cr);

}  // namespace assetgen::makeup::shape
