#include "dressup/Body.h"

#include <cmath>
#include <numbers>

#include "dressup/OwnHair.h"

namespace dressup {

using assetgen::Girl;

Path torso(double yTop, double yBottom, double extra) {
    std::vector<Point> left, right;
    const double bottom = std::max(yBottom, 485.0);
    for (double y = yTop; y > bottom; y -= 4) {
        const double h = bodyHalf(y) + extra;
        left.push_back({kFaceX - h, y});
        right.push_back({kFaceX + h, y});
    }
    const double hb = bodyHalf(bottom) + extra;
    left.push_back({kFaceX - hb, bottom});
    right.push_back({kFaceX + hb, bottom});
    const bool throughCrotch = yBottom < 485;
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (const Point& p : left) cairo_line_to(cr, p.x, p.y);
        if (throughCrotch) {
            const double dip = kCrotchY - extra * 0.5;
            cairo_curve_to(cr, kFaceX - hb, bottom - 14, kFaceX - 8, dip, kFaceX, dip);
            cairo_curve_to(cr, kFaceX + 8, dip, kFaceX + hb, bottom - 14, kFaceX + hb, bottom);
        }
        for (size_t i = right.size(); i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
        cairo_close_path(cr);
    };
}

Path lips(double scale) {
    return [scale](cairo_t* cr) {
        const double x = kMouth.x, y = kMouth.y, w = kMouthHalf * scale;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x - w, y + 0.5);
        cairo_curve_to(cr, x - w * 0.7, y + 3.2 * scale, x - w * 0.4, y + 4.6 * scale, x - w * 0.18,
                       y + 4.0 * scale);
        cairo_curve_to(cr, x - w * 0.08, y + 3.7 * scale, x, y + 3.1 * scale, x, y + 3.1 * scale);
        cairo_curve_to(cr, x, y + 3.1 * scale, x + w * 0.08, y + 3.7 * scale, x + w * 0.18,
                       y + 4.0 * scale);
        cairo_curve_to(cr, x + w * 0.4, y + 4.6 * scale, x + w * 0.7, y + 3.2 * scale, x + w,
                       y + 0.5);
        cairo_curve_to(cr, x + w * 0.6, y - 5.5 * scale, x - w * 0.6, y - 5.5 * scale, x - w,
                       y + 0.5);
        cairo_close_path(cr);
    };
}

namespace {

Path leg(std::span<const Joint> j) {
    return limb(j);
}

Path foot(Point c, double tilt) {
    return ellipse(c, kFootRx, kFootRy, tilt);
}

void drawLegs(cairo_t* cr, const Girl& g) {
    const Path left[] = {leg(kLegL), foot(kFootL, kFootTiltL)};
    const Path right[] = {leg(kLegR), foot(kFootR, kFootTiltR)};
    piece(cr, left, g.skin);
    piece(cr, right, g.skin);
    // Knees: a soft crease.
    setColour(cr, g.skinShade, 0.5);
    cairo_set_line_width(cr, 1.6);
    for (const auto* legJoints : {&kLegL, &kLegR}) {
        const Point k = (*legJoints)[1].p;
        cairo_new_path(cr);
        cairo_arc(cr, k.x, k.y + 4, 5, -2.4, -0.7);
        cairo_stroke(cr);
    }
}

// Plain white shorts and camisole, so that the girl is never bare between outfits.
void drawUnderwear(cairo_t* cr) {
    const Rgb white = rgb(0xFFF8FB);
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

void drawHead(cairo_t* cr, const Girl& g) {
    for (Point ear : {kEarL, kEarR}) {
        piece(cr, ellipse(ear, 7, 11), g.skin);
        setColour(cr, g.skinShade, 0.7);
        ellipse({ear.x + (ear.x < kFaceX ? 1 : -1), ear.y}, 3.2, 6)(cr);
        cairo_fill(cr);
    }
    piece(cr, ellipse(kHeadCentre, kHeadRx, kHeadRy), g.skin);
    // Cheeks, a hint of colour even without blusher.
    for (Point c : {kCheekL, kCheekR}) {
        cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, 9);
        addStop(p, 0, g.skinShade, 0.55);
        addStop(p, 1, g.skinShade, 0);
        cairo_set_source(cr, p);
        circle(c, 9)(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // Nose.
    line(cr, {{kNose.x - 2.5, kNose.y - 1}, {kNose.x, kNose.y - 2.5}, {kNose.x + 2.5, kNose.y - 1}},
         darker(g.skinShade, 0.15), 1.8, 0.8);
    // Natural lips.
    piece(cr, lips(), g.lips, 0.9);
    line(cr,
         {{kMouth.x - kMouthHalf + 1, kMouth.y + 0.4},
          {kMouth.x, kMouth.y - 0.6},
          {kMouth.x + kMouthHalf - 1, kMouth.y + 0.4}},
         darker(g.lips, 0.35), 1.1);
    // Her own iris, seen through the natural eyes (which bring only the pupil and the glints),
    // shaded under the upper lid.
    for (Point e : {kEyeL, kEyeR}) {
        cairo_pattern_t* p = cairo_pattern_create_radial(e.x, e.y + 2, 1, e.x, e.y, kIrisR + 0.6);
        addStop(p, 0, lighter(g.eyes, 0.3));
        addStop(p, 0.6, g.eyes);
        addStop(p, 1, darker(g.eyes, 0.25));
        cairo_set_source(cr, p);
        circle(e, kIrisR + 0.6)(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        setColour(cr, rgb(0x22161C), 0.18);
        cairo_new_path(cr);
        cairo_arc(cr, e.x, e.y, kIrisR + 0.6, 0.25, std::numbers::pi - 0.25);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

}  // namespace

void drawGirl(cairo_t* cr, const Girl& g, OwnHairShown hair) {
    if (hair == OwnHairShown::Yes) drawOwnHairBehind(cr, g);
    drawLegs(cr, g);
    drawTorso(cr, g);
    drawUnderwear(cr);
    drawHead(cr, g);
    if (hair == OwnHairShown::Yes) drawOwnHairFront(cr, g);
}

void drawGirlArms(cairo_t* cr, const Girl& g) {
    const Path left[] = {limb(kArmL), ellipse(kHandL, kHandRadius - 1, kHandRadius + 1.5, -0.1)};
    const Path right[] = {limb(kArmR), ellipse(kHandR, kHandRadius - 0.5, kHandRadius + 1, 0.25)};
    piece(cr, left, g.skin);
    piece(cr, right, g.skin);
    // Fingers: two soft lines on each hand.
    for (Point h : {kHandL, kHandR}) {
        const double s = h.x < kFaceX ? 1 : -1;
        line(cr, {{h.x - 2 * s, h.y - 4}, {h.x - 3 * s, h.y - 9}}, g.skinShade, 1.3, 0.9);
        line(cr, {{h.x + 1.5 * s, h.y - 4}, {h.x + 1.5 * s, h.y - 9.5}}, g.skinShade, 1.3, 0.9);
    }
}

void drawEyeBack(cairo_t* cr) {
    for (Point e : {kEyeL, kEyeR}) {
        // The white with a hole where the iris shows through.
        cairo_save(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        setColour(cr, outlineFor(rgb(0xFFFFFF)), 0.8);
        ellipse(e, kEyeRx + 1.2, kEyeRy + 1.2)(cr);
        circle(e, kIrisR)(cr);
        cairo_fill(cr);
        setColour(cr, rgb(0xFFFFFF));
        ellipse(e, kEyeRx, kEyeRy)(cr);
        circle(e, kIrisR)(cr);
        cairo_fill(cr);
        cairo_restore(cr);
        // Upper lid line.
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_translate(cr, e.x, e.y);
        cairo_scale(cr, kEyeRx + 0.8, kEyeRy + 0.8);
        cairo_arc(cr, 0, 0, 1, 0.15, std::numbers::pi - 0.15);
        cairo_restore(cr);
        setColour(cr, rgb(0x3A2430));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
}

}  // namespace dressup
