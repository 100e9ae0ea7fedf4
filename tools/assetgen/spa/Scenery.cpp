/*
 * Draws the spa's backdrop and its control panel with vector shapes. drawSpaRoom() paints the full
 * 768 by 1024 screen from back to front: wall, glow, shelf, plant, bubbles. Each step covers part
 * of the one before, so the order of the calls matters. The panel and the page buttons are
 * separate images drawn about the origin. The y axis points up throughout, so larger values lie
 * higher on the screen.
 */
#include "spa/Scenery.h"

#include <cmath>

#include "spa/Paint.h"

namespace assetgen::spa {

namespace {

constexpr Rgb kWallTop = rgb(0xD8F1EE);
constexpr Rgb kWallBottom = rgb(0xF1E4F3);
constexpr Rgb kTile = rgb(0xE9F7F6);
constexpr Rgb kPink = rgb(0xF49CC0);
constexpr Rgb kLeaf = rgb(0x7CC466);
constexpr Rgb kShelf = rgb(0xE8C39A);

void wall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 768, 1024);
    fillVertical(cr, kWallTop, kWallBottom, 1024, 0);
    cairo_new_path(cr);
    // polka-dot wallpaper above the tiles
    for (int row = 0; row < 14; ++row) {
        for (int col = 0; col < 12; ++col) {
            // Odd rows shift by 34, half the 68 between dots, which staggers the pattern. The
            // lowest row, at 440 with radius 4, just clears the border strip that ends at 434.
            circlePath(cr, col * 68 + (row % 2) * 34 + 10, 440 + row * 44, 4);
        }
    }
    setColour(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
    // tiles below the border
    cairo_rectangle(cr, 0, 0, 768, 420);
    setColour(cr, kTile);
    cairo_fill(cr);
    for (int x = 0; x <= 768; x += 64) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 420);
    }
    // The last line falls at 36 + 6 * 64 = 420, the top edge of the tiles, and the border strip
    // drawn later covers it.
    for (int y = 36; y <= 420; y += 64) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 768, y);
    }
    setColour(cr, rgb(0xBFE3E0), 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // border strip
    cairo_rectangle(cr, 0, 412, 768, 22);
    setColour(cr, kPink, 0.85);
    cairo_fill(cr);
    for (int x = 12; x < 768; x += 24) circlePath(cr, x, 423, 4);
    setColour(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
}

void glowBehindGirl(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_radial(391, 620, 60, 391, 620, 380);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    // Painting the whole canvas is harmless to the far parts: the gradient carries on its end
    // colours, so it stays at 0.7 inside radius 60 and fully clear beyond 380. Halfway, at 220
    // from the centre, the white has alpha 0.35.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void rolledTowel(cairo_t* cr, double x, double y, Rgb c) {
    circlePath(cr, x, y, 24);
    fillOutlined(cr, c, 2.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 14, 0, 2 * M_PI);
    // Without a new sub-path, cairo_arc would draw a line from the end of the outer ring to the
    // start of the inner one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 1, y - 1, 6, 0, 2 * M_PI);
    setColour(cr, darker(c, 0.15), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Here y is the foot of the candle, not its centre. The body ends at y + 30, the wick at y + 35,
// and the flame runs from y + 36 to y + 52 with its glow centred at y + 44.
void candle(cairo_t* cr, double x, double y) {
    roundedRectPath(cr, x - 10, y, 20, 30, 4);
    fillOutlined(cr, rgb(0xFFF6E6), 2);
    cairo_move_to(cr, x, y + 30);
    cairo_line_to(cr, x, y + 35);
    setColour(cr, kOutline, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    softSpot(cr, x, y + 44, 16, rgb(0xFFE9A0), 0.6);
    cairo_move_to(cr, x, y + 52);
    cairo_curve_to(cr, x + 7, y + 44, x + 5, y + 36, x, y + 36);
    cairo_curve_to(cr, x - 5, y + 36, x - 7, y + 44, x, y + 52);
    setColour(cr, rgb(0xFFB347));
    cairo_fill(cr);
}

void shelfWithTowels(cairo_t* cr) {
    // left wall shelf, above the settings button
    roundedRectPath(cr, -10, 900, 190, 14, 5);
    fillOutlined(cr, kShelf, 2.5);
    rolledTowel(cr, 30, 938, rgb(0xFBC3D6));
    rolledTowel(cr, 80, 938, rgb(0xA8E3E6));
    rolledTowel(cr, 55, 978, rgb(0xFFF1B8));
    candle(cr, 140, 914);
}

// The leaf is built along its own x axis and then turned, so angle is in radians from the right:
// 1.55 points almost straight up. The curves reach only three quarters of width, so a width of 20
// gives a leaf 30 across. The gradient turns with the leaf.
void leaf(cairo_t* cr, Point base, double angle, double length, double width) {
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, width, length * 0.75, width, length, 0);
    cairo_curve_to(cr, length * 0.75, -width, length * 0.3, -width, 0, 0);
    cairo_close_path(cr);
    fillGradientOutlined(cr, lighter(kLeaf, 0.25), kLeaf, width, -width, 2.5);
    cairo_move_to(cr, 4, 0);
    cairo_line_to(cr, length * 0.85, 0);
    setColour(cr, darker(kLeaf, 0.2), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void pottedPlant(cairo_t* cr) {
    const Point base{712, 460};
    const double angles[] = {1.2, 1.55, 1.9, 2.3, 0.85, 2.7, 0.5};
    const double lengths[] = {150, 180, 150, 120, 120, 100, 95};
    // Leaves go first so that the pot hides the point at y 460 where they meet; the pot reaches up
    // to 470 and its rim to 480. The count 7 must match the lengths of both arrays.
    for (int i = 0; i < 7; ++i) leaf(cr, base, angles[i], lengths[i], 20);
    cairo_move_to(cr, 664, 470);
    cairo_line_to(cr, 760, 470);
    cairo_line_to(cr, 748, 380);
    cairo_line_to(cr, 676, 380);
    cairo_close_path(cr);
    fillGradientOutlined(cr, lighter(kPink, 0.3), kPink, 470, 380, 3);
    roundedRectPath(cr, 656, 462, 112, 18, 6);
    fillOutlined(cr, lighter(kPink, 0.15), 2.5);
}

void floatingBubbles(cairo_t* cr) {
    Rng rng(0xB0B);
    const double areas[][4] = {
        {10, 700, 150, 880}, {620, 860, 760, 1010}, {200, 930, 600, 1015}, {10, 460, 110, 640}};
    // Each area holds left, bottom, right, top, and gets six bubbles. The bounds apply to the
    // centres, so a bubble can reach up to 16 units outside.
    for (const auto& a : areas) {
        for (int i = 0; i < 6; ++i) {
            const double x = rng.range(a[0], a[2]), y = rng.range(a[1], a[3]);
            const double r = rng.range(6, 16);
            circlePath(cr, x, y, r);
            setColour(cr, {1, 1, 1}, 0.45);
            cairo_fill_preserve(cr);
            setColour(cr, rgb(0x9FD3EE), 0.7);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            circlePath(cr, x - r * 0.35, y + r * 0.35, r * 0.25);
            setColour(cr, {1, 1, 1}, 0.9);
            cairo_fill(cr);
        }
    }
    sparkle(cr, 600, 960, 12, {1, 1, 1}, 0.9);
    sparkle(cr, 180, 990, 9, {1, 1, 1}, 0.9);
    sparkle(cr, 720, 600, 10, {1, 1, 1}, 0.9);
}

}  // namespace

void drawSpaRoom(cairo_t* cr) {
    wall(cr);
    glowBehindGirl(cr);
    shelfWithTowels(cr);
    pottedPlant(cr);
    floatingBubbles(cr);
}

void drawToolPanel(cairo_t* cr, double width, double height) {
    const double w = width / 2, h = height / 2;
    // a cushioned shelf with a lace trim along its top
    roundedRectPath(cr, -w - 10, -h - 10, width + 20, height + 2, 34);
    fillGradientOutlined(cr, rgb(0xFFF0F6), rgb(0xF8D3E3), h - 8, -h, 3.5);
    roundedRectPath(cr, -w + 14, -h + 8, width - 28, height - 44, 24);
    fillGradientOutlined(cr, rgb(0xFFF9FB), rgb(0xFBE3EE), h - 36, -h + 8, 2);
    cairo_rectangle(cr, -w - 10, h - 24, width + 20, 14);
    setColour(cr, kPink);
    cairo_fill(cr);
    for (double x = -w; x <= w; x += 22) {
        cairo_new_sub_path(cr);
        // With y up, the arc from 0 to pi is the upper half of a circle, so the scallops rise from
        // the top of the pink strip to h - 2, still inside the image.
        cairo_arc(cr, x, h - 10, 8, 0, M_PI);
        cairo_close_path(cr);
    }
    setColour(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
    for (double x = -w + 11; x <= w; x += 22) circlePath(cr, x, h - 17, 2.5);
    setColour(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
}

void drawPageButton(cairo_t* cr, bool forward) {
    circlePath(cr, 0, 0, 44);
    fillGradientOutlined(cr, rgb(0x9BE7D8), rgb(0x3FB8A6), 44, -44, 3.5);
    circlePath(cr, 0, 0, 36);
    setColour(cr, {1, 1, 1}, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double d = forward ? 1 : -1;
    cairo_move_to(cr, d * 20, 0);
    cairo_line_to(cr, -d * 10, 18);
    cairo_line_to(cr, -d * 10, -18);
    cairo_close_path(cr);
    setColour(cr, {1, 1, 1});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is kept for a stroke of the same white, 8 wide with round joins. It softens the
    // corners and grows the arrow by 4 on each side.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    gloss(cr, -14, 20, 14, 7, 0.5);
}

}  // namespace assetgen::spa
