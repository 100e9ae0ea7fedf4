/*
 * Draws the face layers in design coordinates, one variant per call, repeating the paired features
 * for the left and right side. Shapes come from the shared body outline and its measurements, so a
 * layer lines up with the face beneath it. The variant serves as a table index after subtracting
 * one, so callers must pass 1 to kFaceVariants. The functions do not depend on one another, but
 * each leaves its last colour and line width set on the context.
 */
#include "dressup/Face.h"

#include <cmath>
#include <numbers>

#include "dressup/Body.h"
#include "dressup/Paint.h"
#include "makeup/Looks.h"

namespace dressup {

namespace {

constexpr double kPi = std::numbers::pi;

// Colours come from the makeup table's looks, so that choice k there is variant k here.
namespace looks = assetgen::makeup;

const Point kEyes[] = {kEyeL, kEyeR};

// The upper half of an ellipse around an eye, from the outer corner to the inner corner.
void lidArc(cairo_t* cr, Point e, double rx, double ry, double from = 0.1, double to = kPi - 0.1) {
    // Scaling turns the unit circle into the ellipse. The scale is undone before returning, so a
    // later stroke keeps an even width. The arc is added to the current path, so callers start a
    // new path first.
    cairo_save(cr);
    cairo_translate(cr, e.x, e.y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

}  // namespace

// Variant 1 is no lens: her own iris (in her body image) shows between the rim and the pupil,
// so each girl keeps her own eye colour. Variants 2 to 9 are coloured lenses over the whole
// iris, shaded under the lid.
void drawEyes(cairo_t* cr, int variant) {
    const bool lens = variant > 1;
    const Rgb lensColour = looks::kLenses[variant - 1].iris;
    for (Point e : kEyes) {
        const Point c{e.x, e.y - kIrisDrop};
        cairo_save(cr);
        // The clip makes the lids cut off the lens, the rim and the pupil, as they would on a real
        // eye.
        eyeShape(e, 0.5)(cr);
        cairo_clip(cr);
        if (lens) {
            // y grows upward, so stop 0 is the top of the iris: the darker shade sits under the
            // lid and the lighter one at the bottom.
            cairo_pattern_t* p =
                cairo_pattern_create_linear(e.x, e.y + kIrisRy, e.x, e.y - kIrisRy);
            addStop(p, 0, darker(lensColour, 0.25));
            addStop(p, 0.45, lensColour);
            addStop(p, 1, lighter(lensColour, 0.4));
            cairo_set_source(cr, p);
            iris(e, 0.6)(cr);
            cairo_fill(cr);
            // This drops only our own reference; the context keeps the pattern alive while it is
            // the source.
            cairo_pattern_destroy(p);
        }
        // A soft rim, the pupil, and the glints that make the eyes sparkle.
        setColour(cr, rgb(0x3A2430), 0.3);
        cairo_set_line_width(cr, 1.2);
        iris(e, 0)(cr);
        cairo_stroke(cr);
        setColour(cr, rgb(0x22161C), 0.92);
        ellipse({c.x, c.y - 1}, kPupilR, kPupilR * 1.25)(cr);
        cairo_fill(cr);
        // Lifts the clip, so the glints below are drawn whole even where they reach past the eye
        // opening.
        cairo_restore(cr);
        setColour(cr, rgb(0xFFFFFF));
        ellipse({c.x + 3.4, c.y + 4.6}, 3.4, 3.8)(cr);
        cairo_fill(cr);
        circle({c.x - 3.2, c.y - 5}, 1.7)(cr);
        cairo_fill(cr);
        setColour(cr, rgb(0xFFFFFF), 0.45);
        ellipse({c.x - 1, c.y - 7.5}, 4.5, 2)(cr);
        cairo_fill(cr);
    }
}

void drawEyeshadow(cairo_t* cr, int variant) {
    const Rgb c = looks::kShadows[variant - 1].colour;
    for (Point e : kEyes) {
        // The fade starts at the top of the eye opening and covers 8 units. Beyond its ends a
        // gradient holds its end colours, so the sides of the lid stay at 0.9.
        cairo_pattern_t* p = cairo_pattern_create_linear(e.x, e.y + kEyeRy, e.x, e.y + kEyeRy + 8);
        addStop(p, 0, c, 0.9);
        addStop(p, 1, c, 0.2);
        cairo_set_source(cr, p);
        cairo_new_path(cr);
        // The shadow is a crescent: the outer arc runs over the lid one way, the inner arc comes
        // back the other way, and closing the path joins them. At the crest it reaches from kEyeRy
        // + 0.6 to kEyeRy + 7.5, about 7 units.
        lidArc(cr, {e.x, e.y - 1}, kEyeRx + 3.5, kEyeRy + 8.5, 0, kPi);
        cairo_save(cr);
        cairo_translate(cr, e.x, e.y);
        cairo_scale(cr, kEyeRx + 0.6, kEyeRy + 0.6);
        cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
        cairo_restore(cr);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        if (variant == 5 || variant == 9) {  // shimmer
            setColour(cr, rgb(0xFFFFFF), 0.9);
            // Four stars 4.6 apart, alternately 3 and 5 above the eye opening.
            for (int i = 0; i < 4; ++i)
                star(cr, {e.x - 7 + i * 4.6, e.y + kEyeRy + 3 + (i % 2) * 2}, 1.6);
        }
    }
}

void drawEyelash(cairo_t* cr, int variant) {
    struct Lash {
        unsigned colour;
        // line is the stroke width along the lid. curl is the share of the length by which a tip
        // is pushed outward.
        double line, length, curl;
        int count;
        bool wing, lower;
        unsigned tips;  // 0: none
    };
    static constexpr Lash kLashes[kFaceVariants] = {
        {0x1E1418, 2.4, 4.5, 0.2, 3, false, false, 0},
        {0x1E1418, 2.8, 7.5, 0.5, 5, false, false, 0},
        {0x5A3422, 2.6, 6.0, 0.3, 4, false, false, 0},
        {0x1E1418, 3.4, 6.5, 0.2, 4, true, false, 0},
        {0x1F4FB8, 2.8, 6.5, 0.4, 5, false, false, 0},
        {0x6A2C9A, 2.8, 6.5, 0.4, 5, false, true, 0},
        {0x1E1418, 2.6, 8.0, 0.6, 6, false, true, 0},
        {0x1E1418, 2.8, 7.0, 0.4, 5, false, false, 0xF2C94C},
        {0xD6407F, 2.8, 7.0, 0.5, 5, true, false, 0},
    };
    const Lash& l = kLashes[variant - 1];
    const Rgb c = looks::kLashes[variant - 1].colour;
    for (Point e : kEyes) {
        // The sign mirrors everything below, so one set of numbers serves both eyes.
        const double out = e.x < kFaceX ? -1 : 1;  // towards the outer corner
        cairo_new_path(cr);
        lidArc(cr, e, kEyeRx + 0.8, kEyeRy + 0.8, 0.05, kPi - 0.05);
        setColour(cr, c);
        cairo_set_line_width(cr, l.line);
        cairo_stroke(cr);
        // With five lashes on the right-hand eye the angle goes from about 1.32 radians, just off
        // the top, to 0.17, near the outer corner. The divisor is at least 1, so a single lash
        // does not divide by zero.
        for (int i = 0; i < l.count; ++i) {
            // Lashes fan out over the outer half of the lid.
            const double a = kPi / 2 - out * (0.25 + 1.15 * i / std::max(1, l.count - 1));
            const Point base{e.x + (kEyeRx + 0.8) * std::cos(a),
                             e.y + (kEyeRy + 0.8) * std::sin(a)};
            const Point dir{std::cos(a) * 1.1, std::sin(a)};
            // A length of 7.5 with curl 0.5 moves the tip a further 3.75 outward and 1 up.
            const Point tip{base.x + dir.x * l.length + out * l.curl * l.length,
                            base.y + dir.y * l.length + l.curl * 2};
            // The middle point is nudged outward and up, which bows the lash instead of leaving it
            // straight.
            line(cr, {base, {(base.x + tip.x) / 2 + out * 0.8, (base.y + tip.y) / 2 + 0.8}, tip}, c,
                 1.5);
            if (l.tips != 0) {
                setColour(cr, rgb(l.tips));
                circle(tip, 1.3)(cr);
                cairo_fill(cr);
            }
        }
        if (l.wing) {
            // The wing starts just past the end of the lid line and rises 6 units over 7.
            const Point corner{e.x + out * (kEyeRx + 0.5), e.y + 1.5};
            setColour(cr, c);
            polygon({{corner.x, corner.y + 2},
                     {corner.x + out * 7, corner.y + 6},
                     {corner.x, corner.y - 1.5}})(cr);
            cairo_fill(cr);
        }
        if (l.lower) {
            // Three short lashes on the lower outer quarter, at about -1.07, -0.72 and -0.37
            // radians for the right-hand eye.
            for (int i = 0; i < 3; ++i) {
                const double a = -kPi / 2 + out * (0.5 + 0.35 * i);
                const Point base{e.x + kEyeRx * std::cos(a), e.y + kEyeRy * std::sin(a)};
                line(cr, {base, {base.x + out * 1.2, base.y - 3}}, c, 1.2);
            }
        }
    }
}

void drawLips(cairo_t* cr, int variant) {
    if (variant == 1) {
        // Clear gloss: her own lip colour shows through.
        setColour(cr, rgb(0xFFE6EE), 0.28);
        lips()(cr);
        cairo_fill(cr);
    } else {
        const Rgb c = looks::kLips[variant - 1].colour;
        piece(cr, lips(1.05), c, 0.8);
        // The line between the lips dips from 0.4 above the mouth's centre at the corners to 0.7
        // below it in the middle, following the smile.
        line(cr,
             {{kMouth.x - kMouthHalf, kMouth.y + 0.4},
              {kMouth.x, kMouth.y - 0.7},
              {kMouth.x + kMouthHalf, kMouth.y + 0.4}},
             darker(c, 0.35), 1.1);
    }
    // Drawn last for gloss and lipstick alike, so the highlight lies over the colour.
    setColour(cr, rgb(0xFFFFFF), 0.75);
    ellipse({kMouth.x + 3.5, kMouth.y - 2.6}, 2.6, 1.1)(cr);
    cairo_fill(cr);
}

void drawEyebrow(cairo_t* cr, int variant) {
    struct Brow {
        unsigned colour;
        // thick is the full height at the inner end; arch is how far the peak rises above the
        // brow's centre.
        double thick, arch, tilt;  // tilt: how much the outer end drops
    };
    static constexpr Brow kBrows[kFaceVariants] = {
        {0x8A5A3C, 2.6, 3.0, 1.0}, {0x4A2C1E, 4.0, 2.5, 1.5}, {0xC9A15A, 2.2, 3.5, 0.5},
        {0x1E1418, 3.0, 5.0, 2.0}, {0xA04A26, 3.2, 3.0, 1.0}, {0x3A2A22, 3.4, 0.8, 0.0},
        {0x8F7A6A, 3.6, 4.0, 2.5}, {0xE06A9A, 3.0, 3.5, 1.0}, {0x5A3422, 2.8, 6.0, 3.0},
    };
    const Brow& b = kBrows[variant - 1];
    for (Point c : {kBrowL, kBrowR}) {
        const double out = c.x < kFaceX ? -1 : 1;
        const Point inner{c.x - out * kBrowHalf, c.y - 1};
        const Point outer{c.x + out * kBrowHalf, c.y - b.tilt};
        const Point peak{c.x + out * 3, c.y + b.arch};
        // A tapered brow: thick at the inner end, fine at the outer.
        cairo_new_path(cr);
        // The lower edge runs from the inner end to the outer point and the upper edge returns
        // from that same point, which makes the taper.
        cairo_move_to(cr, inner.x, inner.y - b.thick / 2);
        cairo_curve_to(cr, peak.x - out * 5, peak.y - b.thick * 0.6, peak.x, peak.y - b.thick * 0.5,
                       outer.x, outer.y);
        cairo_curve_to(cr, peak.x, peak.y + b.thick * 0.5, peak.x - out * 5, peak.y + b.thick * 0.5,
                       inner.x, inner.y + b.thick / 2);
        cairo_close_path(cr);
        setColour(cr, looks::kBrows[variant - 1].colour);
        // Keeps the path for the stroke, which adds 0.4 all round so that the pointed end does not
        // vanish.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

void drawBlush(cairo_t* cr, int variant) {
    const Rgb c = looks::kBlushes[variant - 1].colour;
    for (Point p : {kCheekL, kCheekR}) {
        // The gradient reaches zero alpha at radius 11, the radius of the circle it fills, so the
        // blush has no visible rim.
        cairo_pattern_t* g = cairo_pattern_create_radial(p.x, p.y, 0, p.x, p.y, 11);
        addStop(g, 0, c, 0.75);
        addStop(g, 1, c, 0);
        cairo_set_source(cr, g);
        circle(p, 11)(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // The heart uses the blush colour itself, at a higher alpha than the glow's 0.75 centre so
        // that it stands out.
        if (variant == 5) {  // little hearts
            setColour(cr, c, 0.85);
            heart(cr, p, 4.5);
        }
        if (variant == 9) {  // stars
            setColour(cr, rgb(0xFFFFFF), 0.9);
            star(cr, {p.x - 3, p.y + 3}, 2.2, 4, 0.35);
            star(cr, {p.x + 4, p.y - 2}, 1.6, 4, 0.35);
        }
    }
}

}  // namespace dressup
