/*
 * Draws a girl from flat cairo shapes stacked from back to front, so that each part hides the
 * rough ends of the parts beneath it. drawStandingGirl fixes that order, while the Girl record
 * supplies hair, skin and face colours and outfitOf supplies the clothes. Hair is split in two
 * passes, one behind the body and one over the face, and both switch on the same style, so a new
 * style needs a case in each. Mirrored parts use a side of -1 for the left of the picture and 1
 * for the right.
 */
#include "shell/GirlFigure.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "shell/Paint.h"

namespace assetgen::shell {
namespace {

constexpr double kPi = std::numbers::pi;
// Half of kFigureWidth. Many paths below use literal x values laid out around 120, such as the
// dress from 84 to 156, so changing this constant alone would pull the figure apart.
constexpr double kCx = 120;     // figure centre line
constexpr double kHeadY = 118;  // head centre
constexpr double kHeadRx = 70, kHeadRy = 72;
constexpr double kLine = 3.5;  // outline width of the figure

// What each girl wears on the shell screens: her own colour, so a child can tell them apart
// at a glance.
struct Outfit {
    // outfitOf fills these by position, so their order must match its lists.
    Rgb dress, dressShade, trim, shoes, accessory;
};

// Names are matched exactly, including case. Any name other than the two tested gets the last
// outfit, so a new girl would share it until she has a branch of her own.
Outfit outfitOf(const Girl& g) {
    if (std::strcmp(g.name, "dolly") == 0)
        return {rgb(0x9AD0F7), rgb(0x5FA3E6), rgb(0xFFFFFF), rgb(0x4C7FD6), rgb(0xFF8FB8)};
    if (std::strcmp(g.name, "pinky") == 0)
        return {rgb(0xCBB2F4), rgb(0x9C7BE0), rgb(0xFFF4FA), rgb(0x8E6AD8), rgb(0xFFE066)};
    return {rgb(0xFFD96A), rgb(0xF6A93B), rgb(0xFFFFFF), rgb(0xE9785A), rgb(0xFF7FA6)};
}

// A limb as a rounded stroke with an outline: drawn twice, wide dark then narrower fill.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb fill) {
    // Round caps carry the limb past both end points by half its width. For a leg of width 23 the
    // dark stroke is 30 wide, leaving a 3.5 rim on each side and around the ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColour(cr, kOutline, 0.75);
    cairo_set_line_width(cr, width + 2 * kLine);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Builds a closed ring of outward half circles centred on radius r. Each bump's radius is half the
// distance to its neighbour's centre, times 1.1 so that they overlap: r = 44 with 11 bumps gives
// about 13.6, so the shape reaches about 57.6 from its centre, not 44.
void curlyCircle(cairo_t* cr, double cx, double cy, double r, int bumps) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < bumps; ++i) {
        const double a0 = 2 * kPi * i / bumps, a1 = 2 * kPi * (i + 1) / bumps;
        const double am = (a0 + a1) / 2;
        const double bump = r * std::sin(kPi / bumps) * 1.1;
        cairo_arc(cr, cx + r * std::cos(am), cy + r * std::sin(am), bump, am - kPi / 2,
                  am + kPi / 2);
    }
    cairo_close_path(cr);
}

// y0 and y1 are the rows where the gradient begins and ends, so they should follow the shape being
// filled.
void hairFill(cairo_t* cr, const Girl& g, double y0, double y1) {
    fillGradientOutlined(cr, lighter(g.hair, 0.1), g.hairShade, y0, y1, kLine);
}

void backHair(cairo_t* cr, const Girl& g) {
    switch (g.style) {
        case HairStyle::LongStraightBangs:
            cairo_move_to(cr, 42, 130);
            // With y down, the angles from pi to 2 pi pass over the top of the head, from (40,
            // 118) to (200, 118). The curves then run down the right side, along the ends and back
            // up.
            cairo_arc(cr, kCx, kHeadY, 80, kPi, 2 * kPi);
            cairo_curve_to(cr, 202, 200, 206, 280, 200, 330);
            cairo_curve_to(cr, 170, 345, 70, 345, 40, 330);
            cairo_curve_to(cr, 34, 280, 38, 200, 42, 130);
            cairo_close_path(cr);
            hairFill(cr, g, 40, 340);
            break;
        case HairStyle::TwinPigtails:
            for (int side = -1; side <= 1; side += 2) {
                const double bx = kCx + side * 72;
                cairo_move_to(cr, bx, 70);
                cairo_curve_to(cr, bx + side * 60, 90, bx + side * 50, 220, bx + side * 22, 285);
                cairo_curve_to(cr, bx + side * 10, 250, bx - side * 18, 160, bx, 70);
                cairo_close_path(cr);
                hairFill(cr, g, 70, 290);
            }
            // Slightly more than a half circle, closed by a straight chord near row 133 that the
            // face later covers. It comes after the pigtails to hide their inner edges.
            cairo_arc(cr, kCx, kHeadY - 4, 78, kPi * 0.92, kPi * 2.08);
            cairo_close_path(cr);
            hairFill(cr, g, 36, 150);
            break;
        case HairStyle::CurlyPuffs:
            curlyCircle(cr, 56, 62, 44, 11);
            hairFill(cr, g, 18, 106);
            curlyCircle(cr, 184, 62, 44, 11);
            hairFill(cr, g, 18, 106);
            // Drawn last so that the main mass of curls overlaps both puffs and they seem to sit
            // behind it.
            curlyCircle(cr, kCx, kHeadY - 6, 82, 16);
            hairFill(cr, g, 30, 200);
            break;
    }
}

void frontHair(cairo_t* cr, const Girl& g) {
    switch (g.style) {
        case HairStyle::LongStraightBangs: {
            cairo_move_to(cr, 46, 150);
            cairo_curve_to(cr, 40, 60, 90, 36, kCx, 38);
            cairo_curve_to(cr, 150, 36, 200, 60, 194, 150);
            cairo_line_to(cr, 180, 230);
            cairo_line_to(cr, 170, 120);
            // A straight fringe, gently scalloped.
            for (int i = 0; i < 5; ++i) {
                // Five scallops of 20 units run from x = 170 to x = 70, right to left, meeting the
                // left lock that the next lines draw. Changing the count or the step breaks that
                // join.
                const double x0 = 170 - i * 20;
                cairo_curve_to(cr, x0 - 5, 102, x0 - 15, 102, x0 - 20, 96);
            }
            cairo_line_to(cr, 70, 120);
            cairo_line_to(cr, 60, 230);
            cairo_close_path(cr);
            hairFill(cr, g, 36, 230);
            // Headband with a bow.
            cairo_arc(cr, kCx, kHeadY + 10, 82, kPi * 1.2, kPi * 1.8);
            setColour(cr, g.hairTrim);
            cairo_set_line_width(cr, 9);
            cairo_stroke(cr);
            heartPath(cr, 62, 52, 30);
            fillOutlined(cr, g.hairTrim, 2.5);
            break;
        }
        case HairStyle::TwinPigtails: {
            cairo_move_to(cr, 48, 140);
            cairo_curve_to(cr, 40, 64, 90, 38, kCx, 40);
            cairo_curve_to(cr, 160, 38, 202, 64, 192, 140);
            cairo_curve_to(cr, 180, 110, 160, 92, 140, 88);
            cairo_curve_to(cr, 120, 100, 90, 112, 62, 110);
            cairo_curve_to(cr, 56, 120, 52, 130, 48, 140);
            cairo_close_path(cr);
            hairFill(cr, g, 38, 140);
            // Hair ties with a star bead on each pigtail.
            for (int side = -1; side <= 1; side += 2) {
                // The offset of 72 matches the pigtail roots in backHair, which start at row 70;
                // move both together.
                starPath(cr, kCx + side * 72, 72, 14, 7, 5, kTipUpInPixels);
                fillOutlined(cr, g.hairTrim, 2.5);
            }
            break;
        }
        case HairStyle::CurlyPuffs: {
            cairo_move_to(cr, 50, 130);
            cairo_curve_to(cr, 44, 70, 84, 40, kCx, 42);
            cairo_curve_to(cr, 156, 40, 196, 70, 190, 130);
            for (int i = 0; i < 6; ++i) {
                // Six steps of 23.3 take the edge from 190 to 50.2, almost directly above the
                // starting point at x = 50, so the closing line is a short upright one.
                const double x1 = 190 - (i + 1) * 23.3;
                cairo_curve_to(cr, x1 + 18, 78, x1 + 5, 80, x1, 96);
            }
            cairo_close_path(cr);
            hairFill(cr, g, 40, 130);
            // A flower clip.
            for (int p = 0; p < 5; ++p) {
                const double a = 2 * kPi * p / 5;
                openEllipsePath(cr, 168 + 11 * std::cos(a), 60 + 11 * std::sin(a), 9, 9);
                fillOutlined(cr, g.hairTrim, 2);
            }
            // The centre goes on after the petals to cover the place where they overlap.
            openEllipsePath(cr, 168, 60, 7, 7);
            fillOutlined(cr, rgb(0xFFE066), 2);
            break;
        }
    }
}

// The side only steers the lashes, which flick away from the nose. The highlights keep the same
// offsets in both eyes, so the light seems to come from one direction.
void eye(cairo_t* cr, const Girl& g, double cx, double cy, int side) {
    openEllipsePath(cr, cx, cy, 15, 18);
    fillOutlined(cr, {1, 1, 1}, 2);
    cairo_pattern_t* iris = cairo_pattern_create_radial(cx, cy + 5, 2, cx, cy + 3, 13);
    const Rgb light = lighter(g.eyes, 0.35), deep = darker(g.eyes, 0.3);
    addStop(iris, 0, light);
    addStop(iris, 1, deep);
    cairo_arc(cr, cx, cy + 3, 12, 0, 2 * kPi);
    cairo_set_source(cr, iris);
    cairo_fill(cr);
    cairo_pattern_destroy(iris);
    cairo_arc(cr, cx, cy + 4, 6, 0, 2 * kPi);
    setColour(cr, rgb(0x2A1E2A));
    cairo_fill(cr);
    cairo_arc(cr, cx - 4, cy - 2, 4, 0, 2 * kPi);
    // Cairo links this arc to the previous one with a line, but both circles end where they began,
    // so the link encloses no area and the fill shows just two dots.
    cairo_arc(cr, cx + 4, cy + 8, 2, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // Upper lash line and two lashes flicking outwards.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, rgb(0x3A2530));
    cairo_set_line_width(cr, 4);
    cairo_arc(cr, cx, cy + 2, 17, kPi * 1.1, kPi * 1.9);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    const double ex = cx + side * 15;
    cairo_move_to(cr, ex, cy - 6);
    cairo_line_to(cr, ex + side * 7, cy - 11);
    cairo_move_to(cr, ex - side * 3, cy - 10);
    cairo_line_to(cr, ex + side * 2, cy - 17);
    cairo_stroke(cr);
}

void face(cairo_t* cr, const Girl& g) {
    // The ears go first so that the head covers their inner halves.
    for (int side = -1; side <= 1; side += 2) {
        openEllipsePath(cr, kCx + side * 68, kHeadY + 12, 12, 14);
        fillOutlined(cr, g.skin, kLine);
    }
    openEllipsePath(cr, kCx, kHeadY, kHeadRx, kHeadRy);
    // The outer radius of 90 is larger than the head, so even the edge stops short of the full
    // shade.
    cairo_pattern_t* skin = cairo_pattern_create_radial(kCx - 15, kHeadY - 20, 10, kCx, kHeadY, 90);
    const Rgb shade = mix(g.skin, g.skinShade, 0.35);
    addStop(skin, 0, g.skin);
    addStop(skin, 1, shade);
    cairo_set_source(cr, skin);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(skin);
    strokeOutline(cr, kLine);
    for (int side = -1; side <= 1; side += 2) {
        openEllipsePath(cr, kCx + side * 44, kHeadY + 34, 13, 9);
        setColour(cr, kCheekBlush, 0.35);
        cairo_fill(cr);
        eye(cr, g, kCx + side * 27, kHeadY + 8, side);
        // Eyebrow.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, kCx + side * 16, kHeadY - 18);
        cairo_curve_to(cr, kCx + side * 24, kHeadY - 24, kCx + side * 34, kHeadY - 24,
                       kCx + side * 40, kHeadY - 18);
        setColour(cr, darker(g.hairShade, 0.2), 0.9);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    // Nose and smile.
    cairo_arc(cr, kCx, kHeadY + 28, 4, kPi * 0.15, kPi * 0.85);
    setColour(cr, g.skinShade);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, kCx - 15, kHeadY + 42);
    // The lower lip dips to row 172 and the upper edge returns through row 163, so the two curves
    // enclose a crescent about 9 units deep at the middle.
    cairo_curve_to(cr, kCx - 8, kHeadY + 58, kCx + 8, kHeadY + 58, kCx + 15, kHeadY + 42);
    cairo_curve_to(cr, kCx + 5, kHeadY + 46, kCx - 5, kHeadY + 46, kCx - 15, kHeadY + 42);
    cairo_close_path(cr);
    fillOutlined(cr, g.lips, 2);
}

void dress(cairo_t* cr, const Outfit& o) {
    // Bodice and a flared skirt with a scalloped hem.
    cairo_move_to(cr, 84, 210);
    cairo_curve_to(cr, 100, 204, 140, 204, 156, 210);
    cairo_line_to(cr, 150, 290);
    cairo_curve_to(cr, 175, 330, 196, 380, 204, 420);
    // Six scallops of 28 units lead from x = 204 to x = 36, the mirror image about the centre
    // line, where the left side of the skirt begins.
    for (int i = 0; i < 6; ++i) {
        const double x0 = 204 - i * 28;
        cairo_curve_to(cr, x0 - 6, 436, x0 - 22, 436, x0 - 28, 420);
    }
    cairo_curve_to(cr, 44, 380, 65, 330, 90, 290);
    cairo_close_path(cr);
    fillGradientOutlined(cr, o.dress, o.dressShade, 200, 430, kLine);
    // Hem trim dots and a waist ribbon with a bow.
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, 62 + i * 23, 395, 5, 0, 2 * kPi);
        setColour(cr, o.trim, 0.9);
        cairo_fill(cr);
    }
    // Spans 88 to 152, just wider than the waist at 90 to 150, and hides the corner where bodice
    // meets skirt.
    roundedRectPath(cr, 88, 280, 64, 14, 7);
    fillOutlined(cr, o.accessory, 2.5);
    heartPath(cr, kCx, 288, 26);
    fillOutlined(cr, o.accessory, 2.5);
    // Round white collar.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, kCx, 210);
        cairo_curve_to(cr, kCx + side * 10, 232, kCx + side * 30, 230, kCx + side * 34, 208);
        cairo_close_path(cr);
        fillOutlined(cr, o.trim, 2.5);
    }
}

void sleeve(cairo_t* cr, const Outfit& o, double cx) {
    openEllipsePath(cr, cx, 222, 20, 17);
    fillGradientOutlined(cr, o.dress, o.dressShade, 205, 240, kLine);
}

void legs(cairo_t* cr, const Girl& g, const Outfit& o) {
    for (int side = -1; side <= 1; side += 2) {
        const double x = kCx + side * 16;
        // The leg starts at the hem row, and its round top is hidden once the dress is drawn. With
        // centres 32 apart and 30 units of outlined width, 2 units stay clear between the legs.
        limb(cr, x, 420, x, 548, 23, g.skin);
        openEllipsePath(cr, x + side * 3, 560, 20, 12);
        fillOutlined(cr, o.shoes, kLine);
    }
}

// Arms hang from the sleeves over the dress; the waving one is raised beside the head.
void arms(cairo_t* cr, const Girl& g, Pose pose) {
    limb(cr, 82, 228, 66, 340, 19, g.skin);
    cairo_arc(cr, 64, 348, 13, 0, 2 * kPi);
    fillOutlined(cr, g.skin, kLine);
    // Both branches leave the right hand as the current path for the shared fill below; limb has
    // already consumed its own.
    if (pose == Pose::Waving) {
        limb(cr, 158, 228, 204, 152, 19, g.skin);
        cairo_arc(cr, 208, 142, 14, 0, 2 * kPi);
    } else {
        limb(cr, 158, 228, 174, 340, 19, g.skin);
        cairo_arc(cr, 176, 348, 13, 0, 2 * kPi);
    }
    fillOutlined(cr, g.skin, kLine);
}

}  // namespace

void drawStandingGirl(cairo_t* cr, const Girl& g, Pose pose) {
    const Outfit o = outfitOf(g);
    cairo_save(cr);
    // The order matters from here on. The dress must follow the neck and legs to cover their ends,
    // the sleeves must follow the arms to hide the shoulder caps, and the face must follow the
    // neck so that the chin overlaps it. The front hair comes last, over the forehead.
    backHair(cr, g);
    // Neck.
    roundedRectPath(cr, 107, 176, 26, 40, 8);
    fillOutlined(cr, mix(g.skin, g.skinShade, 0.3), kLine);
    legs(cr, g, o);
    dress(cr, o);
    arms(cr, g, pose);
    sleeve(cr, o, 86);
    sleeve(cr, o, 154);
    face(cr, g);
    frontHair(cr, g);
    cairo_restore(cr);
}

}  // namespace assetgen::shell
