#include "makeup/HairKit.h"

#include <cmath>
#include <iterator>

#include "makeup/FaceModel.h"
#include "makeup/Features.h"
#include "makeup/Ink.h"

namespace assetgen::makeup::hair {
namespace {

constexpr double kMid = face::kMidX;
// The hair's round over the head: shape::skull (centre 598, radius 178) with some volume.
constexpr double kCapR = 190.0;
constexpr Point kSkull{kMid, 598.0};

cairo_pattern_t* hairPattern(const HairLook& look) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 800, 0, 300);
    if (look.cut == HairCut::RainbowCurls) {
        constexpr double kAt[] = {0.0, 0.3, 0.5, 0.7, 1.0};
        static_assert(std::size(kAt) == std::size(kRainbowBands));
        for (size_t i = 0; i < std::size(kAt); ++i) addStop(p, kAt[i], kRainbowBands[i]);
    } else {
        addStop(p, 0.0, lighter(look.hair, 0.18));
        addStop(p, 0.45, look.hair);
        addStop(p, 1.0, look.shade);
    }
    return p;
}

// A wavy or curly edge from (x0, y0) to (x1, y1): `bumps` arcs bulging to the left of the
// direction of travel.
void edgeTo(cairo_t* cr, double x0, double y0, double x1, double y1, Edge edge, int bumps) {
    if (edge == Edge::Straight) {
        cairo_line_to(cr, x1, y1);
        return;
    }
    // The path must already stand at (x0, y0), and bumps must be above zero.
    const double dx = (x1 - x0) / bumps, dy = (y1 - y0) / bumps;
    // Both control points move out by k times the length of a bump, and the curve reaches three
    // quarters of that: a 40-unit curl bulges 22.5 units, a wave 9.
    const double k = edge == Edge::Curly ? 0.75 : 0.3;
    for (int i = 0; i < bumps; ++i) {
        const double ax = x0 + dx * i, ay = y0 + dy * i;
        const double sgn = edge == Edge::Wavy && i % 2 == 1 ? -1.0 : 1.0;
        // Right-hand normal of the travel direction: outwards on a clockwise outline.
        const double nx = dy * k * sgn, ny = -dx * k * sgn;
        cairo_curve_to(cr, ax + dx * 0.1 + nx, ay + dy * 0.1 + ny, ax + dx * 0.9 + nx,
                       ay + dy * 0.9 + ny, ax + dx, ay + dy);
    }
}

}  // namespace

void fillHair(cairo_t* cr, const HairLook& look) {
    cairo_pattern_t* p = hairPattern(look);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr, 3.0, 0.55);
}

void fillHairUnion(cairo_t* cr, const HairLook& look) {
    // Outline drawn wide first, then covered by the fill: inner edges vanish.
    setColour(cr, kOutline, 0.55);
    // Half of the 6 units falls inside the shape and gets covered, leaving 3 visible. The pieces
    // must all wind the same way, since under cairo's default fill rule opposite windings can
    // cancel and leave holes.
    cairo_set_line_width(cr, 6.0);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = hairPattern(look);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void strand(cairo_t* cr, const HairLook& look, double x0, double y0, double x1, double y1,
            double bend) {
    // Both control points coincide, so the middle of the strand moves sideways by three quarters
    // of bend: 12 gives 9 units.
    const double mx = (x0 + x1) / 2 + bend, my = (y0 + y1) / 2;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx, my, mx, my, x1, y1);
    setColour(cr, darker(look.shade, 0.15), 0.35);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void clearHead(cairo_t* cr) {
    cairo_save(cr);
    // CLEAR makes pixels transparent whatever the source colour, so this has to run before any
    // hair that should lie over the face.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    shape::faceOutline(cr);
    cairo_fill(cr);
    shape::neck(cr);
    cairo_fill(cr);
    // Long hair behind the back is hidden by her body: what shows falls over the shoulders.
    cairo_move_to(cr, 258, 0);
    cairo_line_to(cr, 258, 300);
    cairo_curve_to(cr, 258, 340, 300, 350, kMid, 350);
    cairo_curve_to(cr, 472, 350, 514, 340, 514, 300);
    cairo_line_to(cr, 514, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void clearEars(cairo_t* cr, double margin) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    bothSides(cr, kMid, [&] {
        shape::earLeft(cr);
        // The stroke is centred on the ear's edge, so it clears 2 + margin units beyond it: a
        // margin of 3 gives a 10-unit line reaching 5 outwards.
        cairo_set_line_width(cr, 4 + 2 * margin);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    });
    cairo_restore(cr);
    // A soft shadow line where the hair passes behind each ear.
    bothSides(cr, kMid, [&] {
        cairo_move_to(cr, 224, 566);
        cairo_curve_to(cr, 206, 578, 180, 568, 181, 536);
        setColour(cr, kOutline, 0.35);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    });
}

void cap(cairo_t* cr, const HairLook& look, bool parted) {
    // The round is cut 20 units below its centre, at y = 598 - 20 = 578. With sideX at about
    // 188.9, both ends of the hairline lie on the circle and the arc joins them without a step.
    // Changing the 20 means changing each 578 too.
    const double a = std::asin(20.0 / kCapR);
    const double sideX = kCapR * std::cos(a);
    cairo_move_to(cr, kMid - sideX, 578);
    if (parted) {
        // A middle parting: the hairline climbs to a point at the centre.
        cairo_curve_to(cr, 214, 660, 300, 716, kMid, 738);
        cairo_curve_to(cr, 472, 716, 558, 660, kMid + sideX, 578);
    } else {
        cairo_curve_to(cr, 212, 656, 286, 712, kMid, 714);
        cairo_curve_to(cr, 486, 712, 560, 656, kMid + sideX, 578);
    }
    cairo_arc(cr, kSkull.x, kSkull.y, kCapR, -a, M_PI + a);
    cairo_close_path(cr);
    fillHair(cr, look);
    // Strands from the crown down to the hairline.
    cairo_save(cr);
    // fillHair has used up the path, so the round is laid again for the clip.
    cairo_move_to(cr, kMid - sideX, 578);
    cairo_arc(cr, kSkull.x, kSkull.y, kCapR, -a, M_PI + a);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int i = -3; i <= 3; ++i) {
        if (i == 0 && parted) continue;
        // The strands fan out and the outer ones end lower: i = 2 runs from kMid + 28 to kMid +
        // 104, ending at y = 654 and bowed outwards.
        strand(cr, look, kMid + i * 14, 784, kMid + i * 52, 690 - std::abs(i) * 18, i * 6.0);
    }
    if (parted) strand(cr, look, kMid, 790, kMid, 738, 0);
    cairo_restore(cr);
}

// Wider than it is tall: it reaches down beside the cheeks to where the ears end, and out to
// where the girls' own pigtails and puffs sit.
constexpr double kVolumeRx = 246.0;
constexpr double kVolumeRy = 236.0;

void volumePath(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kSkull.x, kSkull.y);
    cairo_scale(cr, kVolumeRx, kVolumeRy);
    // Points are transformed as they are added and the path survives the restore, so a later
    // outline keeps an even width. The ellipse spans y = 362 to 834.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void volume(cairo_t* cr, const HairLook& look) {
    volumePath(cr);
    fillHair(cr, look);
}

void shine(cairo_t* cr) {
    // The angles put a long streak on the upper left and a short one near the top. The path must
    // be empty, or the arc would begin with a line from the old point.
    cairo_arc(cr, kSkull.x, kSkull.y, 160, 1.95, 2.55);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 13);
    cairo_stroke(cr);
    cairo_arc(cr, kSkull.x, kSkull.y, 160, 1.35, 1.6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
}

void longFallPath(cairo_t* cr, double bottom, double spread, Edge edge) {
    const double left = 212 - spread, right = 2 * kMid - left;
    const int bumps = edge == Edge::Curly ? 6 : 5;
    cairo_move_to(cr, kMid, 786);
    cairo_curve_to(cr, 240, 786, 196, 700, left + 6, 600);
    edgeTo(cr, left + 6, 600, left, bottom + 30, edge, bumps);
    cairo_curve_to(cr, left, bottom + 10, left + 10, bottom, left + 24, bottom);
    // The ends: soft points (straight, wavy) or round curls along the bottom.
    const Edge ends = edge == Edge::Curly ? Edge::Curly : Edge::Wavy;
    edgeTo(cr, left + 24, bottom, right - 24, bottom, ends, edge == Edge::Curly ? 12 : 10);
    cairo_curve_to(cr, right - 10, bottom, right, bottom + 10, right, bottom + 30);
    edgeTo(cr, right, bottom + 30, right - 6, 600, edge, bumps);
    cairo_curve_to(cr, 576, 700, 532, 786, kMid, 786);
    cairo_close_path(cr);
}

void longFall(cairo_t* cr, const HairLook& look, double bottom, double spread, Edge edge) {
    const double left = 212 - spread, right = 2 * kMid - left;
    longFallPath(cr, bottom, spread, edge);
    fillHair(cr, look);
    for (int i = 0; i < 3; ++i) {
        strand(cr, look, left + 22 + 14 * i, 620, left + 18 + 18 * i, bottom + 16, -6);
        strand(cr, look, right - 22 - 14 * i, 620, right - 18 - 18 * i, bottom + 16, 6);
    }
}

void straightBangs(cairo_t* cr, const HairLook& look, double bottom) {
    cairo_move_to(cr, 212, 640);
    cairo_curve_to(cr, 214, 700, 280, 748, kMid, 750);
    cairo_curve_to(cr, 492, 748, 558, 700, 560, 640);
    // A soft scalloped lower edge, right to left.
    const double xs[] = {560, 500, 440, 386, 332, 272, 212};
    for (int i = 0; i < 6; ++i) {
        const double x0 = xs[i], x1 = xs[i + 1];
        // The scallops hang to bottom at their middles and meet at bottom + 4; the outermost ends
        // return to y = 640, where the upper curve starts and ends.
        const double y0 = i == 0 ? 640 : bottom + 4, y1 = i == 5 ? 640 : bottom + 4;
        cairo_curve_to(cr, x0 - 8, y0 - 14, (x0 + x1) / 2 + 8, bottom - 6, (x0 + x1) / 2, bottom);
        cairo_curve_to(cr, (x0 + x1) / 2 - 8, bottom - 6, x1 + 8, y1 - 14, x1, y1);
    }
    cairo_close_path(cr);
    fillHair(cr, look);
    for (int i = 0; i < 6; ++i) {
        const double x = (xs[i] + xs[i + 1]) / 2;
        strand(cr, look, x + (x - kMid) * 0.1, 730, x, bottom + 10, 0);
    }
}

void sweptBangs(cairo_t* cr, const HairLook& look) {
    cairo_move_to(cr, 566, 620);
    cairo_curve_to(cr, 564, 700, 480, 752, 380, 752);
    cairo_curve_to(cr, 290, 752, 226, 712, 212, 640);
    cairo_curve_to(cr, 220, 636, 236, 634, 250, 640);
    cairo_curve_to(cr, 290, 650, 330, 666, 380, 688);
    cairo_curve_to(cr, 440, 700, 500, 690, 540, 650);
    cairo_curve_to(cr, 550, 640, 556, 630, 566, 620);
    cairo_close_path(cr);
    fillHair(cr, look);
    strand(cr, look, 520, 730, 260, 652, 14);
    strand(cr, look, 470, 744, 310, 676, 10);
}

void curtainBangs(cairo_t* cr, const HairLook& look) {
    // Each half is filled and outlined by itself, so the closing edge along kMid, from 740 to 752,
    // leaves a parting line.
    bothSides(cr, kMid, [&] {
        cairo_move_to(cr, kMid, 740);
        cairo_curve_to(cr, 340, 726, 300, 690, 296, 664);
        cairo_curve_to(cr, 270, 650, 236, 630, 212, 600);
        cairo_curve_to(cr, 212, 680, 280, 740, kMid, 752);
        cairo_close_path(cr);
        fillHair(cr, look);
        strand(cr, look, 360, 738, 236, 632, 12);
    });
}

void curlyBangs(cairo_t* cr, const HairLook& look) {
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        // The puffs follow an ellipse from left to right. The fifth sits at (kMid, 712) with
        // radius 24; the end ones have radius 22.
        const double a = M_PI * (0.92 - 0.84 * t);
        const double x = kMid + 168 * std::cos(a), y = 600 + 112 * std::sin(a);
        puff(cr, look, x, y, 24 - 4 * std::abs(t - 0.5), true);
    }
}

void puff(cairo_t* cr, const HairLook& look, double x, double y, double r, bool curly) {
    if (!curly) {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        fillHair(cr, look);
        cairo_arc(cr, x, y, r * 0.55, 0.6, 4.6);
        setColour(cr, darker(look.shade, 0.1), 0.35);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        softSpot(cr, x - r * 0.35, y + r * 0.4, r * 0.3, r * 0.18, rgb(0xFFFFFF), 0.35);
        return;
    }
    // A scalloped cloud of curls.
    const int n = r > 40 ? 13 : 8;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        // Without a new sub-path cairo would join each circle to the last with a line. The ring
        // reaches 0.78 r + 0.34 r, so a puff of radius 50 extends 56 units from its centre.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + r * 0.78 * std::cos(a), y + r * 0.78 * std::sin(a), r * 0.34, 0,
                  2 * M_PI);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r * 0.85, 0, 2 * M_PI);
    fillHairUnion(cr, look);
    for (int i = 0; i < n / 2; ++i) {
        const double a = 4 * M_PI * i / n + 0.4;
        cairo_arc(cr, x + r * 0.45 * std::cos(a), y + r * 0.45 * std::sin(a), r * 0.16, 0.5, 4.2);
        setColour(cr, darker(look.shade, 0.1), 0.4);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
    softSpot(cr, x - r * 0.3, y + r * 0.4, r * 0.3, r * 0.18, rgb(0xFFFFFF), 0.3);
}

void bobbles(cairo_t* cr, Rgb c, double x, double y, double r) {
    cairo_arc(cr, x - r * 0.7, y, r, 0, 2 * M_PI);
    // The centres lie 1.4 r apart, so the balls overlap and a radius of 10 gives a tie 34 wide.
    // Each highlight sits up and left of its ball's centre.
    fillRadial(cr, x - r, y + r * 0.4, r * 1.6, lighter(c, 0.5), c);
    outline(cr, 2.0);
    cairo_arc(cr, x + r * 0.7, y, r, 0, 2 * M_PI);
    fillRadial(cr, x + r * 0.4, y + r * 0.4, r * 1.6, lighter(c, 0.5), c);
    outline(cr, 2.0);
}

void bow(cairo_t* cr, Rgb c, double x, double y, double size, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Drawing about the origin lets tilt, in radians, turn the bow around its knot.
    cairo_rotate(cr, tilt);
    const double s = size / 2;
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, side * s * 0.6, s * 0.9, side * s * 1.1, s * 0.7, side * s, 0);
        cairo_curve_to(cr, side * s * 1.1, -s * 0.7, side * s * 0.6, -s * 0.9, 0, 0);
        cairo_close_path(cr);
        fillRadial(cr, side * s * 0.5, s * 0.3, s, lighter(c, 0.35), c);
        outline(cr, 2.0);
    }
    cairo_arc(cr, 0, 0, s * 0.25, 0, 2 * M_PI);
    fillOutlined(cr, darker(c, 0.1), 2.0);
    cairo_restore(cr);
}

}  // namespace assetgen::makeup::hair
