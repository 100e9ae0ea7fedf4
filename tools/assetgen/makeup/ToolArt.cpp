/*
 * Builds the icons and tools by stacking filled and outlined cairo paths from back to front, so
 * later shapes cover the joints of earlier ones. Small helpers supply the shared parts: backings,
 * an eye, and the handle and metal band of the stick tools. Stick tools measure down from a local
 * `top`, so their tips keep their size when the box gets taller. Sample colours come by index from
 * the look tables, so reordering a table recolours the art. Leaning tools leave the context
 * rotated, so callers have to save and restore around them.
 */
#include "makeup/ToolArt.h"

#include <cmath>

#include "makeup/CheekArt.h"
#include "makeup/EarringArt.h"
#include "makeup/Ink.h"
#include "makeup/Looks.h"

namespace assetgen::makeup::tools {
namespace {

const Rgb kSilver = rgb(0xDCE2EC);
const Rgb kGold = rgb(0xF2C14E);
const Rgb kInk = rgb(0x3B2530);

// A round badge filling the box, for the icons that are pictures rather than products.
void badge(cairo_t* cr, double w, double h, Rgb c) {
    // The 4 unit margin holds the shadow, which is the same disc shifted 2 down, and the outer
    // half of the outline. In a 100 by 120 box r is 46: the disc ends at -46 and its shadow at
    // -48.
    const double r = std::min(w, h) / 2 - 4;
    cairo_arc(cr, 0, -2, r, 0, 2 * M_PI);
    setColour(cr, kOutline, 0.25);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    fillRadial(cr, -r * 0.3, r * 0.35, r * 1.5, lighter(c, 0.45), c);
    outline(cr, 3.0);
    cairo_arc(cr, 0, 0, r - 6, 0, 2 * M_PI);
    setColour(cr, rgb(0xFFFFFF), 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A tall rounded card filling the box, for narrow icons.
void card(cairo_t* cr, double w, double h, Rgb c) {
    roundedRectPath(cr, -w / 2 + 3, -h / 2 + 1, w - 6, h - 6, 16);
    setColour(cr, kOutline, 0.25);
    cairo_fill(cr);
    roundedRectPath(cr, -w / 2 + 3, -h / 2 + 4, w - 6, h - 7, 16);
    fillVertical(cr, lighter(c, 0.45), c, h / 2, -h / 2);
    outline(cr, 3.0);
    roundedRectPath(cr, -w / 2 + 9, -h / 2 + 10, w - 18, h - 19, 11);
    setColour(cr, rgb(0xFFFFFF), 0.5);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// `s` is half the width, so the corners lie at cx - s and cx + s. A cubic reaches three quarters
// of its control height, so the upper lid peaks 0.5625 s above cy and the lower one dips 0.45 s
// below. The iris spans 0.55 s above to 0.45 s below, nearly touching both lids.
void almondEye(cairo_t* cr, double cx, double cy, double s, Rgb iris) {
    cairo_move_to(cr, cx - s, cy);
    cairo_curve_to(cr, cx - s * 0.6, cy + s * 0.75, cx + s * 0.6, cy + s * 0.75, cx + s, cy);
    cairo_curve_to(cr, cx + s * 0.6, cy - s * 0.6, cx - s * 0.6, cy - s * 0.6, cx - s, cy);
    cairo_close_path(cr);
    setColour(cr, rgb(0xFFFFFF));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip keeps iris, pupil and glint inside the almond. It leaves the almond as the current
    // path, which is why the path is cleared before the iris arc; otherwise the iris fill would
    // cover the white as well.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + s * 0.05, s * 0.5, 0, 2 * M_PI);
    fillRadial(cr, cx, cy - s * 0.2, s * 0.7, lighter(iris, 0.35), darker(iris, 0.3));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + s * 0.05, s * 0.22, 0, 2 * M_PI);
    setColour(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, cx + s * 0.16, cy + s * 0.22, s * 0.12, 0, 2 * M_PI);
    setColour(cr, rgb(0xFFFFFF));
    cairo_fill(cr);
    cairo_restore(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, s * 0.09);
    cairo_stroke(cr);
}

// A stick handle from y0 up to y1, `width` wide, with a rounded end at the bottom.
void handle(cairo_t* cr, double y0, double y1, double width, Rgb c) {
    // A corner radius of half the width rounds both ends. In the brushes and the pencil the
    // ferrule then laps over the upper one.
    roundedRectPath(cr, -width / 2, y0, width, y1 - y0, width / 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(-width / 2, 0, width / 2, 0);
    addStop(p, 0.0, lighter(c, 0.35));
    addStop(p, 0.6, c);
    addStop(p, 1.0, darker(c, 0.15));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr, 2.5);
}

// `y` is the lower edge and `height` goes up from it, unlike handle, which takes both ends.
// Callers start the band below the handle's top to hide the joint: the eyeshadow brush's handle
// ends at top - 48, its band spans top - 56 to top - 42.
void ferrule(cairo_t* cr, double y, double width, double height, Rgb c) {
    roundedRectPath(cr, -width / 2, y, width, height, 3);
    cairo_pattern_t* p = cairo_pattern_create_linear(-width / 2, 0, width / 2, 0);
    addStop(p, 0.0, lighter(c, 0.6));
    addStop(p, 0.5, c);
    addStop(p, 1.0, darker(c, 0.2));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr, 2.0);
}

// Tools lean a little, as if just put down.
void lean(cairo_t* cr) {
    // About 7 degrees; with y up a negative angle turns clockwise, so the top goes right. Only
    // paths built after this call are turned, so it has to come before the drawing.
    cairo_rotate(cr, -0.12);
}

}  // namespace

// Only the badge follows w and h; the head is in fixed units and keeps its size in any box. The
// order matters: back hair, then the face, then the fringe over the forehead, then the features.
void hairIcon(cairo_t* cr, double w, double h) {
    badge(cr, w, h, rgb(0xF7A1C8));
    const Rgb hair = kDolly.hair, shade = kDolly.hairShade;
    // A little head with long golden hair and a bow.
    cairo_move_to(cr, -30, -34);
    cairo_curve_to(cr, -40, 0, -38, 36, 0, 38);
    cairo_curve_to(cr, 38, 36, 40, 0, 30, -34);
    cairo_close_path(cr);
    fillVertical(cr, lighter(hair, 0.2), shade, 38, -34);
    outline(cr, 2.5);
    cairo_arc(cr, 0, -4, 22, 0, 2 * M_PI);
    fillOutlined(cr, kDolly.skin, 2.5);
    cairo_move_to(cr, -24, 2);
    cairo_curve_to(cr, -24, 34, 24, 34, 24, 2);
    cairo_curve_to(cr, 12, 12, -12, 12, -24, 2);
    cairo_close_path(cr);
    fillVertical(cr, lighter(hair, 0.25), hair, 30, 4);
    outline(cr, 2.0);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, side * 8, -6, 2.6, 0, 2 * M_PI);
        setColour(cr, kInk);
        cairo_fill(cr);
        softSpot(cr, side * 14, -14, 5, 3, rgb(0xFF7FAA), 0.6);
    }
    cairo_arc(cr, 0, -12, 5, -2.6, -0.5);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 22, 28);
        cairo_line_to(cr, 22 + side * 12, 34 + side * 4);
        cairo_line_to(cr, 22 + side * 10, 22 - side * 2);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(0xFF6FA5), 1.8);
    }
}

void lensIcon(cairo_t* cr, double w, double h) {
    badge(cr, w, h, rgb(0x8EC5FF));
    almondEye(cr, 0, -4, 38, kDolly.eyes);
    // The upper lid peaks near 17.4 (-4 plus 0.5625 times 38), so lashes starting at 20 clear it.
    // Their tips shift left by 4 + i, which fans them out: the first goes from -24 to -28, the
    // last from 18 to 11.
    for (int i = 0; i < 4; ++i) {
        const double x = -24 + i * 14.0;
        cairo_move_to(cr, x, 20);
        cairo_line_to(cr, x - 4 - i, 32);
    }
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    sparkle(cr, 30, 30, 8);
}

void eyelinerIcon(cairo_t* cr, double w, double h) {
    card(cr, w, h, rgb(0xB89CF5));
    // An eye with a bold winged line.
    almondEye(cr, 0, 6, 24, kLenses[3].iris);
    // The curve peaks at 21.5, just over the lid's 19.5, and the straight piece after it rises
    // past the corner as the wing.
    cairo_move_to(cr, -24, 8);
    cairo_curve_to(cr, -14, 26, 14, 26, 24, 8);
    cairo_line_to(cr, 32, 18);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // A liner pen lying below the eye.
    cairo_save(cr);
    cairo_translate(cr, 0, -28);
    cairo_rotate(cr, 0.5);
    roundedRectPath(cr, -24, -5, 36, 10, 4);
    fillOutlined(cr, rgb(0x5B3A8C), 2.0);
    cairo_move_to(cr, 12, -4);
    cairo_line_to(cr, 26, 0);
    cairo_line_to(cr, 12, 4);
    cairo_close_path(cr);
    fillOutlined(cr, kInk, 1.5);
    cairo_restore(cr);
}

void eyelinerPencil(cairo_t* cr, double w, double h) {
    (void)w;
    lean(cr);
    const double top = h / 2 - 8;
    handle(cr, -h / 2 + 10, top - 34, 20, rgb(0x7B52D6));
    ferrule(cr, top - 40, 22, 10, kSilver);
    // The sharpened wood and the dark tip.
    cairo_move_to(cr, -10, top - 34);
    cairo_line_to(cr, 10, top - 34);
    cairo_line_to(cr, 2, top - 4);
    cairo_line_to(cr, -2, top - 4);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(0xF3D2A8), 2.0);
    cairo_move_to(cr, -4.5, top - 17);
    cairo_line_to(cr, 4.5, top - 17);
    cairo_line_to(cr, 1, top);
    cairo_line_to(cr, -1, top);
    cairo_close_path(cr);
    setColour(cr, kInk);
    cairo_fill(cr);
    starPath(cr, 0, -h / 2 + 40, 6, 2.6, 5, kTipUpInDesign);
    setColour(cr, rgb(0xFFFFFF), 0.9);
    cairo_fill(cr);
}

void eyeshadowPalette(cairo_t* cr, double w, double h) {
    const double pw = w - 10, ph = h - 14;
    // Open compact: a mirror lid above, four colours below.
    roundedRectPath(cr, -pw / 2, 2, pw, ph / 2 - 4, 12);
    fillVertical(cr, rgb(0xF8C8E8), rgb(0xE89ACB), ph / 2, 2);
    outline(cr, 2.5);
    roundedRectPath(cr, -pw / 2 + 7, 9, pw - 14, ph / 2 - 18, 8);
    fillVertical(cr, rgb(0xF0FAFF), rgb(0xC8E4F8), ph / 2 - 9, 9);
    outline(cr, 1.5, 0.3);
    cairo_move_to(cr, -pw / 2 + 16, ph / 2 - 14);
    cairo_line_to(cr, -pw / 2 + 30, 14);
    setColour(cr, rgb(0xFFFFFF), 0.7);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundedRectPath(cr, -pw / 2, -ph / 2, pw, ph / 2, 12);
    fillVertical(cr, rgb(0xF2A6D2), rgb(0xD97DB6), 0, -ph / 2);
    outline(cr, 2.5);
    const Rgb pans[4] = {kShadows[0].colour, kShadows[1].colour, kShadows[2].colour,
                         kShadows[4].colour};
    for (int i = 0; i < 4; ++i) {
        // Even i goes left and the first two go in the upper row, so i = 2 is lower left. Rows are
        // 22 apart and a pan is 18 high, leaving 4 between them. The pans reach 20 either side of
        // -ph / 4, so ph has to be at least 80 for them to fit the base.
        const double x = (i % 2 == 0 ? -1 : 1) * pw * 0.22, y = -ph / 4 + (i < 2 ? 11 : -11);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, pw * 0.18, 9);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Restoring undoes the scale but keeps the path, which cairo does not save with the state.
        // The ellipse stays, while its gradient and outline are drawn unstretched.
        cairo_restore(cr);
        fillRadial(cr, x - 4, y + 3, pw * 0.2, lighter(pans[i], 0.4), pans[i]);
        outline(cr, 1.5);
    }
}

void eyeshadowBrush(cairo_t* cr, double w, double h) {
    (void)w;
    lean(cr);
    const double top = h / 2 - 6;
    handle(cr, -h / 2 + 8, top - 48, 16, rgb(0xF58CC0));
    ferrule(cr, top - 56, 20, 14, kSilver);
    // A soft sponge tip dusted with colour.
    cairo_save(cr);
    cairo_translate(cr, 0, top - 24);
    cairo_scale(cr, 15, 24);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillRadial(cr, -4, top - 16, 30, lighter(kShadows[1].colour, 0.4), kShadows[1].colour);
    outline(cr, 2.5);
    softSpot(cr, -5, top - 14, 4, 8, rgb(0xFFFFFF), 0.6);
}

void mascara(cairo_t* cr, double w, double h) {
    const double bw = w * 0.48, top = h / 2 - 6, bottom = -h / 2 + 6;
    // The tube takes 62 percent of the span from `bottom` to `top`. With h = 112 the span is 100,
    // so the tube is 62 high and the cap 40, as the cap starts 2 lower to cover the seam.
    roundedRectPath(cr, -bw / 2, bottom, bw, (top - bottom) * 0.62, 12);
    fillVertical(cr, rgb(0xFF9ECF), rgb(0xE2589A), top, bottom);
    outline(cr, 2.5);
    const double capY = bottom + (top - bottom) * 0.62;
    roundedRectPath(cr, -bw / 2 + 4, capY - 2, bw - 8, top - capY + 2, 8);
    fillVertical(cr, rgb(0x6A5A7A), rgb(0x2E2238), top, capY);
    outline(cr, 2.5);
    // Lashes on the label.
    cairo_arc(cr, 0, bottom + 30, 12, 0.2, M_PI - 0.2);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // The angles run from 0.4 to 2.72 with the middle one at 1.56, almost straight up, so the
        // lashes spread evenly over the upper arc.
        const double a = 0.4 + i * 0.58;
        cairo_move_to(cr, 12 * std::cos(a), bottom + 30 + 12 * std::sin(a));
        cairo_line_to(cr, 20 * std::cos(a), bottom + 30 + 20 * std::sin(a));
    }
    cairo_stroke(cr);
    sparkle(cr, bw / 2 + 6, top - 16, 7);
}

void mascaraWand(cairo_t* cr, double w, double h) {
    (void)w;
    lean(cr);
    const double top = h / 2 - 6;
    handle(cr, -h / 2 + 8, -h / 2 + 56, 20, rgb(0x3E3050));
    // The stem starts 2 units inside the handle and ends at top - 40, among the lower bristles.
    // Its height works out as h - 100, so the box must be taller than 100.
    roundedRectPath(cr, -3, -h / 2 + 54, 6, top - 40 + h / 2 - 54, 3);
    fillOutlined(cr, kSilver, 1.5);
    // The spiral brush: rows of bristles on a stem.
    for (int i = 0; i < 9; ++i) {
        const double y = top - 44 + i * 4.6;
        // The brush narrows towards both ends: `half` is 13 at i = 4 and 6.6 at i = 0 and i = 8.
        // The 4 unit rise across a row gives the twist.
        const double half = 13 - std::abs(i - 4) * 1.6;
        cairo_move_to(cr, -half, y - 2);
        cairo_line_to(cr, half, y + 2);
    }
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, 0, top - 6, 3, 0, 2 * M_PI);
    setColour(cr, kInk);
    cairo_fill(cr);
}

void eyebrowIcon(cairo_t* cr, double w, double h) {
    card(cr, w, h, rgb(0xE3B98C));
    taperedCurve(cr, {{22, 18}, {10, 30}, {-12, 32}, {-26, 20}}, 9, 3);
    setColour(cr, kBrows[0].colour);
    cairo_fill(cr);
    almondEye(cr, 0, -14, 24, kLenses[2].iris);
}

void eyebrowBrush(cairo_t* cr, double w, double h) {
    (void)w;
    lean(cr);
    const double top = h / 2 - 6;
    handle(cr, -h / 2 + 8, top - 38, 16, rgb(0xB07A4E));
    ferrule(cr, top - 46, 18, 12, kGold);
    // An angled brow brush.
    cairo_move_to(cr, -9, top - 34);
    cairo_line_to(cr, 9, top - 34);
    // The left corner is 12 higher than the right, which makes the slant; the bristles begin
    // exactly at the ferrule's upper edge.
    cairo_line_to(cr, 11, top - 14);
    cairo_line_to(cr, -11, top - 2);
    cairo_close_path(cr);
    fillVertical(cr, rgb(0x8A5A3A), rgb(0x4A2E1E), top, top - 34);
    outline(cr, 2.0);
}

void blushCompact(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - 5;
    cairo_arc(cr, 0, -3, r, 0, 2 * M_PI);
    setColour(cr, kOutline, 0.25);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    fillVertical(cr, rgb(0xFFE2EE), rgb(0xF5A8C8), r, -r);
    outline(cr, 3.0);
    cairo_arc(cr, 0, 0, r - 9, 0, 2 * M_PI);
    fillRadial(cr, -8, 8, r, lighter(kBlushes[0].colour, 0.35), kBlushes[0].colour);
    outline(cr, 2.0);
    heartPath(cr, 0, -2, r * 0.8);
    setColour(cr, lighter(kBlushes[0].colour, 0.35), 0.9);
    cairo_fill(cr);
    sparkle(cr, r * 0.45, r * 0.45, 7);
}

void blushBrush(cairo_t* cr, double w, double h) {
    (void)w;
    lean(cr);
    const double top = h / 2 - 6;
    handle(cr, -h / 2 + 8, top - 62, 16, rgb(0xD89A6A));
    ferrule(cr, top - 72, 22, 16, kGold);
    // A big fluffy head, pink at the tip.
    cairo_move_to(cr, -11, top - 58);
    // The control points beside the tip are level with it, so the two halves meet in a smooth
    // dome.
    cairo_curve_to(cr, -30, top - 36, -24, top, 0, top);
    cairo_curve_to(cr, 24, top, 30, top - 36, 11, top - 58);
    cairo_close_path(cr);
    fillVertical(cr, kBlushes[0].colour, rgb(0xFFF0E0), top, top - 58);
    outline(cr, 2.5);
    softSpot(cr, -8, top - 20, 5, 10, rgb(0xFFFFFF), 0.5);
}

void lipstick(cairo_t* cr, double w, double h) {
    const double bw = w * 0.5, bottom = -h / 2 + 6, top = h / 2 - 6;
    lean(cr);
    // The sections overlap going up: the base ends at bottom + 56, the collar spans bottom + 52 to
    // bottom + 82, and the bullet starts at bottom + 80. The bullet's left side ends at top - 22,
    // so h has to exceed 114 for that side to have any length.
    roundedRectPath(cr, -bw / 2, bottom, bw, 56, 8);
    fillVertical(cr, rgb(0xFFE7A0), kGold, bottom + 56, bottom);
    outline(cr, 2.5);
    roundedRectPath(cr, -bw / 2 + 5, bottom + 52, bw - 10, 30, 4);
    fillVertical(cr, rgb(0xFFFFFF), kSilver, bottom + 82, bottom + 52);
    outline(cr, 2.0);
    // The bullet, cut on a slant.
    cairo_move_to(cr, -bw / 2 + 8, bottom + 80);
    cairo_line_to(cr, -bw / 2 + 8, top - 22);
    cairo_curve_to(cr, -bw / 2 + 8, top - 10, bw / 2 - 8, top, bw / 2 - 8, top - 4);
    cairo_line_to(cr, bw / 2 - 8, bottom + 80);
    cairo_close_path(cr);
    fillVertical(cr, lighter(kLips[1].colour, 0.25), kLips[1].colour, top, bottom + 80);
    outline(cr, 2.5);
    softSpot(cr, -bw / 2 + 14, top - 30, 3, 10, rgb(0xFFFFFF), 0.7);
    heartPath(cr, 0, bottom + 28, 14);
    setColour(cr, rgb(0xFFFFFF), 0.85);
    cairo_fill(cr);
}

void earringIcon(cairo_t* cr, double w, double h) {
    badge(cr, w, h, rgb(0xFFD66E));
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // Without a save and restore per earring, the second shift would add to the first one's
        // shift and scale, landing at x = 7 (-20 plus 1.35 times 20) instead of 20.
        cairo_translate(cr, side * 20, 26);
        cairo_scale(cr, 1.35, 1.35);
        earrings::drawOne(cr, kEarrings[2]);
        cairo_restore(cr);
    }
}

void tattooIcon(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, -w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 14);
    fillVertical(cr, rgb(0xFFFFFF), rgb(0xE6F7EE), h / 2, -h / 2);
    outline(cr, 3.0);
    cheeks::drawSticker(cr, Sticker::Heart, {-18, 16}, 30);
    cheeks::drawSticker(cr, Sticker::Star, {20, 18}, 30);
    cheeks::drawSticker(cr, Sticker::Butterfly, {0, -22}, 34);
}

}  // namespace assetgen::makeup::tools
