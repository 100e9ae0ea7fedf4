#include "makeup/FaceModel.h"

#include <cmath>

#include "makeup/Features.h"
#include "makeup/Ink.h"

namespace assetgen::makeup::shape {
namespace {

constexpr double kMid = face::kMidX;

// Control points of the upper lid, outer corner to inner corner (two cubic segments).
constexpr double kUpper[7][2] = {{252, 550}, {258, 580}, {280, 594}, {306, 594},
                                 {330, 594}, {346, 576}, {352, 541}};
constexpr double kLower[7][2] = {{352, 541}, {344, 514}, {322, 503}, {300, 504},
                                 {276, 505}, {256, 526}, {252, 550}};

void curveThrough(cairo_t* cr, const double (&p)[7][2], bool moveFirst) {
    if (moveFirst) cairo_move_to(cr, p[0][0], p[0][1]);
    cairo_curve_to(cr, p[1][0], p[1][1], p[2][0], p[2][1], p[3][0], p[3][1]);
    cairo_curve_to(cr, p[4][0], p[4][1], p[5][0], p[5][1], p[6][0], p[6][1]);
}

double bezier(double a, double b, double c, double d, double t) {
    const double u = 1.0 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

double bezierSlope(double a, double b, double c, double d, double t) {
    const double u = 1.0 - t;
    return 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c);
}

LidPoint lidAt(const double (&p)[7][2], double t) {
    const int seg = t < 0.5 ? 0 : 1;
    const double s = seg == 0 ? t * 2.0 : t * 2.0 - 1.0;
    const int i = seg * 3;
    const double x = bezier(p[i][0], p[i + 1][0], p[i + 2][0], p[i + 3][0], s);
    const double y = bezier(p[i][1], p[i + 1][1], p[i + 2][1], p[i + 3][1], s);
    const double dx = bezierSlope(p[i][0], p[i + 1][0], p[i + 2][0], p[i + 3][0], s);
    const double dy = bezierSlope(p[i][1], p[i + 1][1], p[i + 2][1], p[i + 3][1], s);
    const double len = std::hypot(dx, dy);
    return {x, y, -dy / len, dx / len};
}

// Adds the mirror half of a symmetric shape: each point (x, y) of the left half goes to
// (2 * kMid - x, y).
double mx(double x) {
    return 2.0 * kMid - x;
}

}  // namespace

void faceOutline(cairo_t* cr) {
    cairo_move_to(cr, kMid, 748);
    cairo_curve_to(cr, mx(290), 748, mx(214), 708, mx(212), 628);
    cairo_curve_to(cr, mx(208), 560, mx(212), 500, mx(228), 452);
    cairo_curve_to(cr, mx(252), 380, mx(318), 330, kMid, 328);
    cairo_curve_to(cr, 318, 330, 252, 380, 228, 452);
    cairo_curve_to(cr, 212, 500, 208, 560, 212, 628);
    cairo_curve_to(cr, 214, 708, 290, 748, kMid, 748);
    cairo_close_path(cr);
}

void earLeft(cairo_t* cr) {
    cairo_move_to(cr, 222, 566);
    cairo_curve_to(cr, 206, 574, 184, 566, 184, 536);
    cairo_curve_to(cr, 184, 510, 192, 488, 206, 486);
    cairo_curve_to(cr, 216, 485, 222, 494, 224, 504);
    cairo_close_path(cr);
}

void neck(cairo_t* cr) {
    cairo_move_to(cr, 340, 420);
    cairo_line_to(cr, 340, 300);
    cairo_curve_to(cr, 360, 288, 412, 288, 432, 300);
    cairo_line_to(cr, 432, 420);
    cairo_close_path(cr);
}

void skull(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, kMid, 598, 178, 0.0, 2.0 * M_PI);
    cairo_close_path(cr);
}

void eyeOpeningLeft(cairo_t* cr) {
    curveThrough(cr, kUpper, true);
    curveThrough(cr, kLower, false);
    cairo_close_path(cr);
}

void upperLidLeft(cairo_t* cr) {
    curveThrough(cr, kUpper, true);
}

void lowerLidLeft(cairo_t* cr) {
    // Drawn outer to inner like the upper lid: walk kLower backwards.
    cairo_move_to(cr, kLower[6][0], kLower[6][1]);
    cairo_curve_to(cr, kLower[5][0], kLower[5][1], kLower[4][0], kLower[4][1], kLower[3][0],
                   kLower[3][1]);
    cairo_curve_to(cr, kLower[2][0], kLower[2][1], kLower[1][0], kLower[1][1], kLower[0][0],
                   kLower[0][1]);
}

LidPoint upperLidAt(double t) {
    // The curve runs outer to inner (left to right on the left eye), so its left-hand normal
    // points up, out of the eye.
    return lidAt(kUpper, t);
}

LidPoint lowerLidAt(double t) {
    // kLower runs inner to outer, leftward along the bottom, so its left-hand normal already
    // points down, out of the eye.
    return lidAt(kLower, 1.0 - t);
}

void clipOutsideEyes(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -2000, -2000, 6000, 6000);
    bothSides(cr, kMid, [&] { eyeOpeningLeft(cr); });
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void mouthOpening(cairo_t* cr) {
    cairo_move_to(cr, 348, 409);
    cairo_curve_to(cr, 366, 403, 406, 403, 424, 409);
    cairo_curve_to(cr, 418, 388, 404, 376, kMid, 376);
    cairo_curve_to(cr, 368, 376, 354, 388, 348, 409);
    cairo_close_path(cr);
}

void upperLip(cairo_t* cr, double fullness) {
    const double peak = 417 + 3.5 * fullness;
    const double dip = 412 + 2.0 * fullness;
    cairo_move_to(cr, 346, 410);
    cairo_curve_to(cr, 354, 414, 362, peak, 373, peak);
    cairo_curve_to(cr, 379, peak, 383, dip, kMid, dip);
    cairo_curve_to(cr, mx(383), dip, mx(379), peak, mx(373), peak);
    cairo_curve_to(cr, mx(362), peak, mx(354), 414, mx(346), 410);
    cairo_curve_to(cr, 406, 403, 366, 403, 346, 410);
    cairo_close_path(cr);
}

void lowerLip(cairo_t* cr, double fullness) {
    const double bottom = 365 - 4.0 * fullness;
    cairo_move_to(cr, 346, 410);
    cairo_curve_to(cr, 354, 388, 368, 376, kMid, 376);
    cairo_curve_to(cr, 404, 376, 418, 388, mx(346), 410);
    cairo_curve_to(cr, 424, 386, 408, bottom, kMid, bottom);
    cairo_curve_to(cr, 364, bottom, 348, 386, 346, 410);
    cairo_close_path(cr);
}

void teeth(cairo_t* cr) {
    // The upper teeth: the top of the opening down to a soft curve, inset so the teeth never
    // lie on a lip.
    cairo_move_to(cr, 352, 407.5);
    cairo_curve_to(cr, 368, 402.5, 404, 402.5, 420, 407.5);
    cairo_curve_to(cr, 412, 398, 400, 394, kMid, 394);
    cairo_curve_to(cr, 372, 394, 360, 398, 352, 407.5);
    cairo_close_path(cr);
}

}  // namespace assetgen::makeup::shape
