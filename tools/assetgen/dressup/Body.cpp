/*
 * Paints the girl herself from ready-made outlines and the colours in Girl. The outline builders
 * return a Path, a callable that adds the shape to a context when it is run, and their extra or
 * grow value gives a slightly larger copy of the same shape. drawGirl works from back to front and
 * leaves out the arms and the eye whites, which drawGirlArms and drawEyeBack paint as separate
 * passes. drawEyeBack leaves a hole over each iris, so the irises painted by drawGirl show
 * through.
 */
#include "dressup/Body.h"

#include <cmath>
#include <numbers>

#include "dressup/OwnHair.h"

namespace dressup {

using assetgen::Girl;

// Samples the body's half width every 4 units downwards and mirrors it about kFaceX, with extra
// added on each side. The sides stop at 485; a yBottom below that only asks for the curve through
// the crotch. For torso(540, 470) the rows are 540, 536 and so on to 488, then 485.
Path torso(double yTop, double yBottom, double extra) {
    std::vector<Point> left, right;
    const double bottom = std::max(yBottom, 485.0);
    for (double y = yTop; y > bottom; y -= 4) {
        const double h = bodyHalf(y) + extra;
        left.push_back({kFaceX - h, y});
        right.push_back({kFaceX + h, y});
    }
    // The last row is added separately, so the shape ends exactly at bottom even when the height
    // isn't a multiple of 4.
    const double hb = bodyHalf(bottom) + extra;
    left.push_back({kFaceX - hb, bottom});
    right.push_back({kFaceX + hb, bottom});
    const bool throughCrotch = yBottom < 485;
    // Captures the point lists by value, because the Path is run after this function has returned.
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (const Point& p : left) cairo_line_to(cr, p.x, p.y);
        if (throughCrotch) {
            // A larger extra lowers the dip by half as much, so looser clothing hangs a little
            // below the body.
            const double dip = kCrotchY - extra * 0.5;
            cairo_curve_to(cr, kFaceX - hb, bottom - 14, kFaceX - 8, dip, kFaceX, dip);
            cairo_curve_to(cr, kFaceX + 8, dip, kFaceX + hb, bottom - 14, kFaceX + hb, bottom);
        }
        // Goes back up the right side, so the points form one outline without crossing.
        for (size_t i = right.size(); i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
        cairo_close_path(cr);
    };
}

// Scales about kMouth, so a larger copy stays centred on the same mouth. The curves reach only
// three quarters of the way to their control points: at scale 1 the lower edge is 3.75 below
// kMouth.y, not 6.5.
Path lips(double scale) {
    // An open smile: the corners turn up, the lower lip rounds down.
    return [scale](cairo_t* cr) {
        const double x = kMouth.x, y = kMouth.y, w = kMouthHalf * scale;
        const double corner = y + 4.5 * scale, top = y + 2 * scale, bottom = y - 6.5 * scale;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x - w, corner);
        cairo_curve_to(cr, x - w * 0.45, top, x + w * 0.45, top, x + w, corner);
        cairo_curve_to(cr, x + w * 0.7, bottom, x - w * 0.7, bottom, x - w, corner);
        cairo_close_path(cr);
    };
}

// Sits kIrisDrop below the centre of the eye. drawOwnIris and the hole in drawEyeBack both use
// this outline, so they stay aligned.
Path iris(Point eye, double grow) {
    return ellipse({eye.x, eye.y - kIrisDrop}, kIrisR + grow, kIrisRy + grow);
}

Path eyeShape(Point eye, double grow) {
    return ellipse(eye, kEyeRx + grow, kEyeRy + grow);
}

namespace {

Path leg(std::span<const Joint> j) {
    return limb(j);
}

Path foot(Point c, double tilt) {
    return ellipse(c, kFootRx, kFootRy, tilt);
}

void drawLegs(cairo_t* cr, const Girl& g) {
    // Leg and foot go to piece() as one list, not as two separate pieces with an outline each.
    const Path left[] = {leg(kLegL), foot(kFootL, kFootTiltL)};
    const Path right[] = {leg(kLegR), foot(kFootR, kFootTiltR)};
    piece(cr, left, g.skin);
    piece(cr, right, g.skin);
    // Knees: a soft dimple.
    setColour(cr, g.skinShade, 0.35);
    cairo_set_line_width(cr, 1.6);
    for (const auto* legJoints : {&kLegL, &kLegR}) {
        const Point k = (*legJoints)[1].p;
        cairo_new_path(cr);
        // The centre is 5 above the joint and the radius is 5, so the lowest point of the dimple
        // touches the joint itself.
        cairo_arc(cr, k.x, k.y + 5, 5, -2.3, -0.8);
        cairo_stroke(cr);
    }
}

// Plain white shorts and camisole, so that the girl is never bare between outfits.
void drawUnderwear(cairo_t* cr) {
    const Rgb white = rgb(0xFFF8FB);
    // The shorts end below 485 and so get the crotch curve, while the camisole stops at 600 with a
    // straight hem. The extra 0.5 lets both cover the edge of the skin.
    piece(cr, torso(540, 470, 0.5), white, 1.6);
    piece(cr, torso(676, 600, 0.5), white, 1.6);
}

void drawTorso(cairo_t* cr, const Girl& g) {
    const Path neck =
        roundRect(kFaceX - kNeckHalf, kNeckBase - 6, 2 * kNeckHalf, kNeckTop - kNeckBase + 6, 6);
    const Path body[] = {torso(726, 470), neck};
    piece(cr, body, g.skin);
    // The chin's shadow on the neck.
    setColour(cr, g.skinShade, 0.55);
    ellipse({kFaceX, kNeckTop - 6}, kNeckHalf, 5)(cr);
    cairo_fill(cr);
    // Collar bones.
    line(cr, {{kFaceX - 20, 712}, {kFaceX - 8, 709}}, g.skinShade, 1.4, 0.6);
    line(cr, {{kFaceX + 20, 712}, {kFaceX + 8, 709}}, g.skinShade, 1.4, 0.6);
}

void drawEars(cairo_t* cr, const Girl& g) {
    for (Point ear : {kEarL, kEarR}) {
        piece(cr, ellipse(ear, 8.5, 12.5), g.skin);
        setColour(cr, g.skinShade, 0.6);
        // The inner ear is shifted 1.5 towards the face on either side.
        ellipse({ear.x + (ear.x < kFaceX ? 1.5 : -1.5), ear.y}, 3.6, 7)(cr);
        cairo_fill(cr);
    }
}

// Her round face, lit from the upper left, with rosy cheeks, a button nose and a smile.
void drawFace(cairo_t* cr, const Girl& g) {
    piece(cr, ellipse(kHeadCentre, kHeadRx, kHeadRy), g.skin, [&] {
        const Point c = kHeadCentre;
        cairo_pattern_t* p =
            cairo_pattern_create_radial(c.x - 16, c.y + 22, 12, c.x, c.y, kHeadRx * 1.3);
        addStop(p, 0, g.skin);
        addStop(p, 0.7, g.skin);
        addStop(p, 1, mix(g.skin, g.skinShade, 0.45));
        cairo_set_source(cr, p);
        // Paints without a path, so it relies on piece() keeping this callback inside the head's
        // outline.
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    });
    for (Point c : {kCheekL, kCheekR}) {
        cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, 12);
        addStop(p, 0, assetgen::kCheekBlush, 0.42);
        addStop(p, 0.6, assetgen::kCheekBlush, 0.3);
        addStop(p, 1, assetgen::kCheekBlush, 0);
        cairo_set_source(cr, p);
        ellipse(c, 12, 8.5)(cr);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, kNose.x, kNose.y + 2.5, 3.2, std::numbers::pi * 0.2, std::numbers::pi * 0.8);
    setColour(cr, darker(g.skinShade, 0.1), 0.9);
    cairo_set_line_width(cr, 1.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Natural lips: the smile in her own lip colour, a little tongue inside.
    piece(
        cr, lips(), g.lips,
        [&] {
            setColour(cr, lighter(g.lips, 0.25));
            ellipse({kMouth.x, kMouth.y - 4.5}, 5.5, 3)(cr);
            cairo_fill(cr);
        },
        1.2);
}

// Her own iris, seen through the eye whites (the eyes layer brings the pupil and the glints),
// shaded under the upper lid.
void drawOwnIris(cairo_t* cr, const Girl& g) {
    for (Point e : {kEyeL, kEyeR}) {
        // Runs from the top of the eye to the bottom, so the dark stop lies under the upper lid.
        cairo_pattern_t* p = cairo_pattern_create_linear(e.x, e.y + kIrisRy, e.x, e.y - kIrisRy);
        addStop(p, 0, darker(g.eyes, 0.3));
        addStop(p, 0.45, g.eyes);
        addStop(p, 1, lighter(g.eyes, 0.35));
        cairo_set_source(cr, p);
        // Drawn 0.6 larger than the hole that drawEyeBack leaves, so no skin shows between the
        // iris and the white.
        iris(e, 0.6)(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

}  // namespace

// The order is the layering: hair behind goes first and front hair last, and the underwear must
// follow the torso it covers. Without her own hair the rest is painted the same.
void drawGirl(cairo_t* cr, const Girl& g, OwnHairShown hair) {
    if (hair == OwnHairShown::Yes) drawOwnHairBehind(cr, g);
    drawLegs(cr, g);
    drawTorso(cr, g);
    drawUnderwear(cr);
    drawEars(cr, g);
    drawFace(cr, g);
    drawOwnIris(cr, g);
    if (hair == OwnHairShown::Yes) drawOwnHairFront(cr, g);
}

void drawGirlArms(cairo_t* cr, const Girl& g) {
    const Path left[] = {limb(kArmL), ellipse(kHandL, kHandRadius - 2, kHandRadius + 0.5, -0.1)};
    const Path right[] = {limb(kArmR), ellipse(kHandR, kHandRadius - 1.5, kHandRadius, 0.25)};
    piece(cr, left, g.skin);
    piece(cr, right, g.skin);
    // A thumb on each hand and a soft line between the fingers.
    for (Point h : {kHandL, kHandR}) {
        // Points from each hand towards the middle of the body, which puts the thumb on the inner
        // side.
        const double s = h.x < kFaceX ? 1 : -1;
        line(cr, {{h.x + 5 * s, h.y + 4}, {h.x + 7 * s, h.y - 3}}, g.skinShade, 1.5, 0.8);
        line(cr, {{h.x - 1 * s, h.y - 5}, {h.x - 1.5 * s, h.y - 11}}, g.skinShade, 1.3, 0.6);
    }
}

void drawEyeBack(cairo_t* cr) {
    const Rgb lash = rgb(0x3A2430);
    for (Point e : {kEyeL, kEyeR}) {
        const double out = e.x < kFaceX ? -1 : 1;  // towards the outer corner
        // The white with a hole where the iris shows through.
        cairo_save(cr);
        // With the even-odd rule the area inside both outlines stays unpainted. This needs the
        // iris to lie within the eye, as any part outside would be filled white. The restore below
        // ends the rule.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        setColour(cr, rgb(0xFFFFFF));
        eyeShape(e, 0)(cr);
        iris(e, 0)(cr);
        cairo_fill(cr);
        cairo_restore(cr);
        // A soft line under the eye, and the bold upper lid with a flick at its outer corner.
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_translate(cr, e.x, e.y);
        cairo_scale(cr, kEyeRx + 0.4, kEyeRy + 0.4);
        cairo_arc(cr, 0, 0, 1, -std::numbers::pi * 0.7, -std::numbers::pi * 0.3);
        // Restoring before the stroke keeps the line's width even; in the scaled space it would be
        // stretched with the eye.
        cairo_restore(cr);
        setColour(cr, lash, 0.35);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_translate(cr, e.x, e.y);
        cairo_scale(cr, kEyeRx + 1, kEyeRy + 1);
        // Covers the upper half of the eye, stopping 0.12 radians short of level at both ends.
        cairo_arc(cr, 0, 0, 1, 0.12, std::numbers::pi - 0.12);
        cairo_restore(cr);
        setColour(cr, lash);
        cairo_set_line_width(cr, 3.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // The flick starts at the outer corner and out mirrors it: for the eye on the left its tip
        // is 6 further left and 9 above the eye's centre. It has no outline, since it is already
        // the lash colour.
        const Point corner{e.x + out * (kEyeRx + 0.6), e.y + 2.5};
        piece(cr,
              polygon({{corner.x - out * 1.5, corner.y + 3.5},
                       {corner.x + out * 6, corner.y + 6.5},
                       {corner.x + out * 1, corner.y - 1.5}}),
              lash, 0);
    }
}

}  // namespace dressup
