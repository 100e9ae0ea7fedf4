/*
 * Paints buttons and white pictograms with cairo by layering shapes, with outlines and shadows
 * going down before the lighter parts that cover them. drawIcon maps a 100-unit box to the wanted
 * place and size, then runs one path function; all of these but refreshPath build a closed outline
 * and let finishIcon paint it. The functions share cairo's current path, which cairo_save and
 * cairo_restore leave alone, so each shape has to consume its path before the next one starts.
 */
#include "shell/Buttons.h"

#include <cmath>
#include <numbers>

#include "shell/Paint.h"

namespace assetgen::shell {
namespace {

constexpr double kPi = std::numbers::pi;

// Icons are drawn in a 100 x 100 box centred on the origin, then filled white and outlined.
void finishIcon(cairo_t* cr) {
    // The stroke keeps the path so that the white fill can cover its inner half, leaving 4.5 of
    // the 9 units as a rim. The fill then clears the path.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, kOutline, 0.85);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void gearPath(cairo_t* cr) {
    const int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        const double a = 2 * kPi * i / teeth;
        // Points are transformed as they are added, so the tooth stays turned after the restore.
        // For i = 2 the angle is 90 degrees and the top tooth lands on the right.
        cairo_save(cr);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -9, -46, 18, 20);
        cairo_restore(cr);
    }
    // Without a new sub-path, cairo would draw a line from the last tooth to the disc. The teeth
    // reach in to radius 26, well under the disc's 32, so they merge with it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 32, 0, 2 * kPi);
    finishIcon(cr);
    // The hole shows the button's colour through a darker ring.
    cairo_arc(cr, 0, 0, 12, 0, 2 * kPi);
    setColour(cr, kOutline, 0.85);
    cairo_fill(cr);
}

void housePath(cairo_t* cr) {
    cairo_move_to(cr, 0, -42);
    cairo_line_to(cr, 44, -2);
    cairo_line_to(cr, 32, -2);
    cairo_line_to(cr, 32, 38);
    cairo_line_to(cr, 10, 38);
    cairo_line_to(cr, 10, 14);
    cairo_line_to(cr, -10, 14);
    cairo_line_to(cr, -10, 38);
    cairo_line_to(cr, -32, 38);
    cairo_line_to(cr, -32, -2);
    cairo_line_to(cr, -44, -2);
    cairo_close_path(cr);
    finishIcon(cr);
}

void notePath(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, -16, 26);
    cairo_scale(cr, 1.25, 1);
    cairo_arc(cr, 0, 0, 14, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 26, 18);
    cairo_scale(cr, 1.25, 1);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 14, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_rectangle(cr, -4, -36, 8, 62);
    cairo_rectangle(cr, 38, -44, 8, 62);
    cairo_move_to(cr, -4, -36);
    cairo_line_to(cr, 46, -48);
    cairo_line_to(cr, 46, -30);
    cairo_line_to(cr, -4, -18);
    cairo_close_path(cr);
    // Heads, stems and beam overlap and all run clockwise, so this rule fills their union;
    // even-odd would punch holes where two of them cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    finishIcon(cr);
}

void noteOffPath(cairo_t* cr) {
    notePath(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -40, -40);
    cairo_line_to(cr, 40, 40);
    setColour(cr, kOutline, 0.85);
    cairo_set_line_width(cr, 18);
    cairo_stroke_preserve(cr);
    setColour(cr, rgb(0xFF6B7A));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
}

// A circular arrow: a thick ring open at the top with its head pointing clockwise.
void refreshPath(cairo_t* cr) {
    // With y down, a1 is the top of the ring: the head sits at (0, -30) with tangent (1, 0), which
    // puts its tip at (22, -30) and its base corners at (-4, -50) and (-4, -10). The gap runs from
    // there to a0, at the upper right.
    const double r = 30, a0 = -0.2 * kPi, a1 = 1.5 * kPi;
    const double x = r * std::cos(a1), y = r * std::sin(a1);
    const double tx = -std::sin(a1), ty = std::cos(a1);  // clockwise tangent
    auto head = [&] {
        cairo_move_to(cr, x + 22 * tx, y + 22 * ty);
        cairo_line_to(cr, x - 20 * ty * -1 - 4 * tx, y + 20 * tx * -1 - 4 * ty);
        cairo_line_to(cr, x + 20 * ty * -1 - 4 * tx, y - 20 * tx * -1 - 4 * ty);
        cairo_close_path(cr);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, kOutline, 0.85);
    // The ring is itself a stroke, so finishIcon cannot outline it. Widths 24 and 15 leave the
    // same 4.5 rim, and both dark layers precede the white ones so that no dark seam crosses the
    // join.
    cairo_arc(cr, 0, 0, r, a0, a1 - 0.1);
    cairo_set_line_width(cr, 24);
    cairo_stroke(cr);
    head();
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_arc(cr, 0, 0, r, a0, a1 - 0.1);
    cairo_set_line_width(cr, 15);
    cairo_stroke(cr);
    head();
    cairo_fill(cr);
}

void cameraPath(cairo_t* cr) {
    roundedRectPath(cr, -44, -24, 88, 60, 12);
    cairo_rectangle(cr, -18, -36, 36, 16);
    finishIcon(cr);
    cairo_arc(cr, 0, 6, 20, 0, 2 * kPi);
    setColour(cr, kOutline, 0.85);
    cairo_fill(cr);
    cairo_arc(cr, 0, 6, 13, 0, 2 * kPi);
    setColour(cr, rgb(0x9FD8FF));
    cairo_fill(cr);
    cairo_arc(cr, -4, 2, 4, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void arrowPath(cairo_t* cr, double direction) {
    cairo_save(cr);
    // A direction of 1 points left and -1 mirrors the shape to point right.
    cairo_scale(cr, direction, 1);
    cairo_move_to(cr, -40, 0);
    cairo_line_to(cr, -2, -36);
    cairo_line_to(cr, -2, -15);
    cairo_line_to(cr, 38, -15);
    cairo_line_to(cr, 38, 15);
    cairo_line_to(cr, -2, 15);
    cairo_line_to(cr, -2, 36);
    cairo_close_path(cr);
    cairo_restore(cr);
    finishIcon(cr);
}

void gridPath(cairo_t* cr) {
    // Cells cover -38 to -4 and 4 to 38. The 8-unit gap is narrower than two 4.5 rims, so the
    // outlines meet between cells.
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col)
            roundedRectPath(cr, -38 + col * 42, -38 + row * 42, 34, 34, 8);
    }
    finishIcon(cr);
}

void starIconPath(cairo_t* cr) {
    starPath(cr, 0, 4, 46, 20, 5, kTipUpInPixels);
    finishIcon(cr);
}

}  // namespace

void drawRoundButton(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    cairo_arc(cr, cx, cy + 2.5, r + 1, 0, 2 * kPi);
    setColour(cr, kOutline, 0.22);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3);
    // The inset of 5 leaves the white ring visible, so r must be larger than 5. The gradient
    // starts up and to the left of the centre, which makes the disc look lit from there.
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * kPi);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r);
    const Rgb light = lighter(colour, 0.45);
    addStop(g, 0, light);
    addStop(g, 1, colour);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A glossy highlight at the top.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - r * 0.45);
    cairo_scale(cr, r * 0.55, r * 0.25);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
}

void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Line widths scale too: at size 50 the 9-unit outline becomes 4.5. A size of zero would give
    // cairo a matrix it cannot invert and put the context in an error state.
    cairo_scale(cr, size / 100, size / 100);
    switch (icon) {
        case Icon::Gear:
            gearPath(cr);
            break;
        case Icon::House:
            housePath(cr);
            break;
        case Icon::Note:
            notePath(cr);
            break;
        case Icon::NoteOff:
            noteOffPath(cr);
            break;
        case Icon::Refresh:
            refreshPath(cr);
            break;
        case Icon::Camera:
            cameraPath(cr);
            break;
        case Icon::ArrowLeft:
            arrowPath(cr, 1);
            break;
        case Icon::ArrowRight:
            arrowPath(cr, -1);
            break;
        case Icon::Grid:
            gridPath(cr);
            break;
        case Icon::Star:
            starIconPath(cr);
            break;
    }
    cairo_restore(cr);
}

void drawPillButton(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
    const double r = h / 2;
    // Each layer's radius is half its own height, which keeps the ends round. For h = 86, r is 43:
    // the shadow is 82 tall with radius 41, the white pill 80 with 40, and the coloured face 70
    // with 35. The height must exceed 16 and the width 32 for every layer to have a positive size.
    roundedRectPath(cr, x, y + 4, w, h - 4, r - 2);
    setColour(cr, kOutline, 0.22);
    cairo_fill(cr);
    roundedRectPath(cr, x + 1, y + 1, w - 2, h - 6, r - 3);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3);
    roundedRectPath(cr, x + 6, y + 6, w - 12, h - 16, r - 8);
    fillGradientOutlined(cr, lighter(colour, 0.4), colour, y + 6, y + h - 10, 0);
    roundedRectPath(cr, x + 16, y + 10, w - 32, (h - 16) * 0.3, (h - 16) * 0.15);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
}

}  // namespace assetgen::shell
