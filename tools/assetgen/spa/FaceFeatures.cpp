/*
 * Paints the features of the face, using the positions and outlines from the face model. Open eyes
 * are built from the back forwards: white, an optional iris, then the pupil, highlights and
 * lashes. Closed eyes paint a skin-coloured lid instead, with a crease and a lash line. Both kinds
 * place their lashes by evaluating a cubic curve at chosen points, so the lashes grow out of the
 * line. The remaining functions add brows, lips, nose and blush, which do not depend on the eyes.
 */
#include "spa/FaceFeatures.h"

#include <cmath>

#include "spa/FaceModel.h"
#include "spa/Paint.h"

namespace assetgen::spa {

namespace {

constexpr Rgb kLash = rgb(0x3A2233);
constexpr Rgb kEyeWhite = rgb(0xFBFCFF);
constexpr Rgb kPupil = rgb(0x2B1F33);

// One coordinate of a cubic Bezier curve at t from 0 to 1, with the same weights that
// cairo_curve_to uses; callers run it once for x and once for y.
double cubic(double a, double b, double c, double d, double t) {
    const double s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

void irisPath(cairo_t* cr, Point e) {
    circlePath(cr, e.x, e.y + 1, face::kIrisR);
}

void eyeWhites(cairo_t* cr, Point e, bool leaveIrisOpen) {
    face::eyePath(cr, e);
    if (leaveIrisOpen) {
        irisPath(cr, e);
        // With the even-odd rule the iris circle inside the eye outline counts as a hole and stays
        // unpainted.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(0, e.y + 28, 0, e.y - 24);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.86, 0.88, 0.95);
    // The gradient runs downwards over 52 units, so the bluish shade under the upper lid has gone
    // by about 10 above the eye's centre.
    addStop(p, 0.35, kEyeWhite);
    addStop(p, 1, kEyeWhite);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The fill rule is part of the context's state and would otherwise affect later fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void iris(cairo_t* cr, Point e, Rgb colour) {
    const double cy = e.y + 1;
    // The inner circle is set 8 below the centre, as y points up, so the light patch sits low in
    // the iris and the rim is darkest.
    cairo_pattern_t* p = cairo_pattern_create_radial(e.x, cy - 8, 2, e.x, cy, face::kIrisR);
    const Rgb light = lighter(colour, 0.45), deep = darker(colour, 0.35);
    addStop(p, 0, light);
    addStop(p, 0.6, colour);
    addStop(p, 1, deep);
    cairo_set_source(cr, p);
    irisPath(cr, e);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// What both the girl and the eye layer draw on top of the iris: its rim, the pupil, the
// highlights and the lashes.
void eyeDetails(cairo_t* cr, Point e, int side) {
    cairo_save(cr);
    face::eyePath(cr, e);
    // The clip keeps the iris rim and pupil inside the eye opening, and cuts the wide lid stroke
    // below down to its inner half.
    cairo_clip(cr);
    irisPath(cr, e);
    setColour(cr, kPupil, 0.55);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    setColour(cr, kPupil);
    circlePath(cr, e.x, e.y + 1, face::kPupilR);
    cairo_fill(cr);
    // The highlights have the same offsets in both eyes, not mirrored ones, so the light seems to
    // come from one side.
    gloss(cr, e.x + 7, e.y + 10, 7.5, 7.5, 0.95);
    setColour(cr, {1, 1, 1}, 0.95);
    circlePath(cr, e.x + 7, e.y + 10, 5.5);
    cairo_fill(cr);
    circlePath(cr, e.x - 8, e.y - 8, 3);
    cairo_fill(cr);
    // a soft shadow of the upper lid on the eyeball
    face::upperLidPath(cr, e);
    setColour(cr, kLash, 0.18);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // The clip has to go before the outline and lashes, which lie partly outside the eye.
    cairo_restore(cr);

    face::eyePath(cr, e);
    setColour(cr, kLash, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    face::upperLidPath(cr, e);
    setColour(cr, kLash);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    // three lashes flicking out from the lid near the outer corner
    const double dir = side == 0 ? -1.0 : 1.0;
    for (int i = 0; i < 3; ++i) {
        // Side 0 has its outer corner at the low end of x, so its lashes sit at u = 0.04, 0.14 and
        // 0.24; side 1 mirrors them from 0.96 down.
        const double u = side == 0 ? 0.04 + i * 0.1 : 0.96 - i * 0.1;
        const double top = e.y + face::kEyeRy * 1.3;
        // These control points must follow the curve of face::upperLidPath, or the lashes would
        // float off the lid.
        const double bx = cubic(e.x - face::kEyeRx, e.x - face::kEyeRx * 0.62,
                                e.x + face::kEyeRx * 0.62, e.x + face::kEyeRx, u);
        const double by = cubic(e.y - 3, top, top, e.y - 3, u);
        const double len = 9.5 - i;
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + dir * len * 0.5, by + len * 0.2, bx + dir * len * 0.8,
                       by + len * 0.5, bx + dir * len, by + len);
    }
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

void drawOpenEyes(cairo_t* cr, const Rgb* irisColour) {
    for (int side = 0; side < 2; ++side) {
        const Point e = face::kEyes[side];
        // Without an iris colour the iris area stays open, so that whatever lies beneath shows
        // through; pupil and lashes are still drawn over it.
        eyeWhites(cr, e, irisColour == nullptr);
        if (irisColour) {
            cairo_save(cr);
            face::eyePath(cr, e);
            cairo_clip(cr);
            iris(cr, e, *irisColour);
            cairo_restore(cr);
        }
        eyeDetails(cr, e, side);
    }
}

void drawClosedEyes(cairo_t* cr, const Girl& girl) {
    for (int side = 0; side < 2; ++side) {
        const Point e = face::kEyes[side];
        // the lid: skin with a soft rim, so it melts into the face, and into a mask around it
        face::lidPath(cr, side);
        setColour(cr, girl.skin);
        // Keeps the path, so that the half-transparent stroke can soften the same edge.
        cairo_fill_preserve(cr);
        setColour(cr, girl.skin, 0.5);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // lid crease and a touch of lid colour
        cairo_save(cr);
        cairo_translate(cr, e.x, e.y + face::kLidLift + 2);
        cairo_scale(cr, 34, 14);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The path keeps its ellipse shape after the restore. The colour is set afterwards because
        // a restore would bring back the old one.
        cairo_restore(cr);
        setColour(cr, girl.skinShade, 0.35);
        cairo_fill(cr);
        // the closed lash line, a gentle downward curve, with lashes at the outer end
        const double dir = side == 0 ? -1.0 : 1.0;
        cairo_move_to(cr, e.x - 36, e.y);
        // The curve dips to 11.25 below its ends, three quarters of the control points' 15.
        cairo_curve_to(cr, e.x - 20, e.y - 15, e.x + 20, e.y - 15, e.x + 36, e.y);
        setColour(cr, kLash);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            // points on the lash curve towards the outer corner (u = 0 is the outer end)
            const double u = side == 0 ? 0.1 + i * 0.12 : 0.9 - i * 0.12;
            const double bx = e.x + cubic(-36, -20, 20, 36, u);
            const double by = e.y + cubic(0, -15, -15, 0, u);
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + dir * (4 + i * 2), by - 9 + i * 1.5);
        }
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void drawBrows(cairo_t* cr, Rgb colour, double alpha) {
    for (int side = 0; side < 2; ++side) {
        face::browPath(cr, side);
        setColour(cr, colour, alpha);
        cairo_fill(cr);
    }
}

void drawLips(cairo_t* cr, Rgb colour, double alpha) {
    face::lowerLipPath(cr);
    setColour(cr, colour, alpha);
    cairo_fill(cr);
    face::upperLipPath(cr);
    setColour(cr, darker(colour, 0.08), alpha);
    cairo_fill(cr);
    // The shine fades with the lip colour but never below 0.2: full alpha gives 0.75.
    gloss(cr, face::kMouth.x + 4, face::kMouth.y - 7, 10, 3.5, 0.55 * alpha + 0.2);
    // Drawn last to cover the seam between the lips, at a fixed strength, so that the mouth stays
    // readable when the colour is faint.
    face::mouthLinePath(cr);
    setColour(cr, darker(colour, 0.45), 0.8);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void drawNose(cairo_t* cr, const Girl& girl) {
    const Point n = face::kNose;
    softSpot(cr, n.x, n.y + 2, 14, girl.skinShade, 0.35);
    cairo_move_to(cr, n.x - 8, n.y + 3);
    // The ends sit higher than the middle, giving a shallow cup that suggests the underside of the
    // nose.
    cairo_curve_to(cr, n.x - 6, n.y - 4, n.x + 6, n.y - 4, n.x + 8, n.y + 3);
    setColour(cr, darker(girl.skinShade, 0.3), 0.8);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    gloss(cr, n.x - 2, n.y + 9, 4, 3, 0.5);
}

void drawBlush(cairo_t* cr) {
    for (const Point c : face::kCheeks) {
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        // Squashes the round spot to 34 by about 20. Moving to the cheek first keeps the scale
        // from shifting its centre.
        cairo_scale(cr, 1.0, 0.6);
        softSpot(cr, 0, 0, 34, rgb(0xF58A9C), 0.32);
        cairo_restore(cr);
    }
}

}  // namespace assetgen::spa
