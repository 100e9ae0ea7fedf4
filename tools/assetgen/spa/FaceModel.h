#pragma once

#include <cairo.h>

#include "spa/Paint.h"

// The one face geometry of the spa close-up, in design coordinates. The three girls, the
// overlays (eyes, closed eyes, brows, lips, towel, dirt), the treatment masks and the
// cucumber slices are all drawn from these numbers, so every layer lines up with the others
// and with the node positions of the scene (pimples, stray hairs, water drops, eye targets).
namespace assetgen::spa::face {

inline constexpr double kMidX = 391.0;  // the face's axis of symmetry

inline constexpr Point kEyes[2] = {{315.0, 539.0}, {467.0, 539.0}};  // left, right
inline constexpr double kEyeRx = 38.0;                               // half-width of an eye opening
inline constexpr double kEyeRy = 30.0;  // controls the height of an eye opening
inline constexpr double kIrisR = 21.0;
inline constexpr double kPupilR = 10.5;

// The closed lid over each eye: an almond just wide and tall enough to hide the open eye and
// its lashes, so that a mask painted around it reaches right up to the lash line. Masks and
// dirt leave a hole of the same shape, a little larger.
inline constexpr double kLidHalfWidth = 54.0;   // corner to centre
inline constexpr double kLidCornerLift = 2.0;   // the corners sit this much above the eye centre
inline constexpr double kLidTopPull = 55.0;     // control points of the upper and lower curves,
inline constexpr double kLidBottomPull = 42.0;  // above and below the eye centre
inline constexpr double kHoleGrow = 4.0;
inline constexpr double kLidLift = 2.0;  // the lid's crease sits this much above the eye centre

inline constexpr Point kMouth{392.0, 401.0};
inline constexpr double kMouthRx = 35.0;
inline constexpr Point kNose{391.0, 479.0};
inline constexpr Point kCheeks[2] = {{300.0, 464.0}, {482.0, 464.0}};
inline constexpr Point kEars[2] = {{234.0, 503.0}, {548.0, 503.0}};
inline constexpr double kChinY = 328.0;

// Mirrors a point of the left half of the face onto the right half.
constexpr Point mirror(Point p) {
    return {2.0 * kMidX - p.x, p.y};
}

void outlinePath(cairo_t* cr);              // the face from the hidden crown to the chin
void eyePath(cairo_t* cr, Point eye);       // the opening of one eye
void upperLidPath(cairo_t* cr, Point eye);  // open path along the top of the opening
void browPath(cairo_t* cr, int side);       // side 0 = left, 1 = right (filled shape)
void upperLipPath(cairo_t* cr);
void lowerLipPath(cairo_t* cr);
void mouthLinePath(cairo_t* cr);  // open path between the lips
void earPath(cairo_t* cr, int side);
void towelPath(cairo_t* cr);           // everything the head towel covers
void towelLowerEdgePath(cairo_t* cr);  // open path: left flap tip, forehead, right flap tip
void lidPath(cairo_t* cr, int side, double grow = 0);  // the closed lid, grown outward by `grow`
void eyeHolePath(cairo_t* cr, int side);               // hole left around an eye by masks and dirt
void mouthHolePath(cairo_t* cr);                       // hole left around the lips

// Erases what dirt and treatments leave alone: under the towel, around the eyes (a little
// wider than the closed lids, so lids and masks never overlap) and the lips. With a feather,
// the eye holes fade out over that width instead of ending in an edge.
void cutUntreatedParts(cairo_t* cr, double eyeFeather = 0);
// The face a little inside its outline: the shape of a treatment mask.
void maskShapePath(cairo_t* cr);

}  // namespace assetgen::spa::face
