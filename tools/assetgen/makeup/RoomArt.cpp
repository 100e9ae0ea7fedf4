#include "makeup/RoomArt.h"

#include <cmath>
#include <initializer_list>

#include "makeup/Ink.h"
#include "makeup/Nodes.h"

namespace assetgen::makeup::room {
namespace {

const Rgb kWallTop = rgb(0xFFE6F2);
const Rgb kWallBottom = rgb(0xEBDDFA);
const Rgb kFrame = rgb(0xF9C9DD);

void wallpaper(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 768, 1024);
    fillVertical(cr, kWallTop, kWallBottom, 1024, 0);
    // fillVertical keeps its path, so the wall's rectangle must go, or the stripe fill below would
    // whiten the whole wall.
    cairo_new_path(cr);
    // Soft stripes and a scatter of little hearts.
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, i * 68.0, 0, 30, 1024);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
    for (int row = 0; row < 14; ++row) {
        for (int col = 0; col < 12; ++col) {
            // Stripes are 30 wide and repeat every 68, so 49 is the middle of the bare gap from 30
            // to 68.
            const double x = col * 68.0 + 49 + (row % 2) * 0.0;
            // Odd columns sit 38 higher, half of the 76 between rows, which staggers the hearts.
            const double y = row * 76.0 + 30 + (col % 2) * 38.0;
            heartPath(cr, x, y, 12);
            cairo_set_source_rgba(cr, 1, 0.7, 0.85, 0.35);
            cairo_fill(cr);
        }
    }
}

void mirror(cairo_t* cr) {
    // An arched mirror behind the girl, framed and ringed with little lights.
    auto arch = [&](double inset) {
        // Insets move the sides and the top but not the base. With 0 the radius is 290 and with 22
        // it is 268, and both domes are centred on (386, 610), so the frame keeps an even width.
        const double l = 96 + inset, r = 676 - inset, base = 230, top = 900 - inset;
        const double rad = (r - l) / 2;
        cairo_move_to(cr, l, base);
        cairo_line_to(cr, l, top - rad);
        // With y upward, going from pi down to 0 passes through the top, which makes the arch
        // bulge upward.
        cairo_arc_negative(cr, (l + r) / 2, top - rad, rad, M_PI, 0);
        cairo_line_to(cr, r, base);
        cairo_close_path(cr);
    };
    arch(0);
    fillVertical(cr, lighter(kFrame, 0.3), kFrame, 900, 230);
    outline(cr, 3.0, 0.4);
    arch(22);
    fillVertical(cr, rgb(0xE3F4FF), rgb(0xC8E2F8), 880, 230);
    outline(cr, 2.5, 0.35);
    // Streaks of glare start outside the glass on the left; the clip cuts them off at its edge.
    cairo_save(cr);
    arch(22);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        const double x = 150 + i * 46.0;
        cairo_move_to(cr, x, 880);
        // Each streak is 6 wider than the one before: 26, 32, then 38, the same at its top and
        // bottom.
        cairo_line_to(cr, x + 26 + i * 6, 880);
        cairo_line_to(cr, x - 160 + i * 6, 560);
        cairo_line_to(cr, x - 186, 560);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    // Bulbs along the frame.
    for (int i = 0; i <= 10; ++i) {
        const double a = M_PI * i / 10.0;
        // Radius 279 is midway between the frame's 290 and the glass's 268, so bulbs run along the
        // middle of the frame, from (107, 611) over (386, 890) to (665, 611).
        const double x = 386 - 279 * std::cos(a), y = 611 + 279 * std::sin(a);
        softSpot(cr, x, y, 16, 16, rgb(0xFFF6C8), 0.8);
        cairo_arc(cr, x, y, 7.5, 0, 2 * M_PI);
        fillOutlined(cr, rgb(0xFFFBE6), 1.6);
    }
    for (int i = 1; i <= 3; ++i) {
        for (int side = 0; side < 2; ++side) {
            // Carries the row of bulbs down both straight sides, at y 511, 411 and 311.
            const double x = side == 0 ? 107 : 665, y = 611 - i * 100.0;
            softSpot(cr, x, y, 16, 16, rgb(0xFFF6C8), 0.8);
            cairo_arc(cr, x, y, 7.5, 0, 2 * M_PI);
            fillOutlined(cr, rgb(0xFFFBE6), 1.6);
        }
    }
}

// The board's top edge is at y + 4, which is why bottles on the shelf at 640 stand at 644.
void shelf(cairo_t* cr, double x, double y, double w) {
    roundedRectPath(cr, x, y - 10, w, 14, 5);
    fillOutlined(cr, rgb(0xF5B6CF), 2.0);
}

// x is the bottle's middle and y its foot. The cap starts 2 below the body's top so that no gap
// shows between them.
void bottle(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    roundedRectPath(cr, x - w / 2, y, w, h, w / 3);
    fillVertical(cr, lighter(c, 0.4), c, y + h, y);
    outline(cr, 2.0);
    roundedRectPath(cr, x - w / 4, y + h - 2, w / 2, 14, 3);
    fillOutlined(cr, rgb(0xFFFFFF), 1.6);
    softSpot(cr, x - w / 4, y + h * 0.6, w / 10, h / 4, rgb(0xFFFFFF), 0.5);
}

void shelves(cairo_t* cr) {
    // On the left, below the settings button: a shelf of pots and bottles.
    shelf(cr, 0, 640, 92);
    bottle(cr, 22, 644, 22, 44, rgb(0xFF9EC4));
    bottle(cr, 50, 644, 18, 60, rgb(0xA8D8FF));
    bottle(cr, 76, 644, 20, 36, rgb(0xC9B2FF));
    shelf(cr, 0, 440, 92);
    bottle(cr, 26, 444, 26, 34, rgb(0xFFD68A));
    bottle(cr, 64, 444, 20, 52, rgb(0xA6E8C8));
    // On the right, seen when the desk is away.
    shelf(cr, 690, 700, 78);
    bottle(cr, 712, 704, 22, 50, rgb(0xFFB3C8));
    bottle(cr, 744, 704, 18, 34, rgb(0x9ED4FF));
    shelf(cr, 690, 480, 78);
    bottle(cr, 720, 484, 30, 30, rgb(0xD6B8FF));
}

void curtains(cairo_t* cr) {
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        // The right curtain is the left one mirrored: x becomes 768 - x, so the corner at 250
        // lands on 518.
        if (side == 1) {
            cairo_translate(cr, 768, 0);
            cairo_scale(cr, -1, 1);
        }
        cairo_move_to(cr, 0, 1024);
        cairo_line_to(cr, 250, 1024);
        cairo_curve_to(cr, 200, 960, 110, 930, 40, 940);
        cairo_curve_to(cr, 20, 900, 10, 860, 0, 840);
        cairo_close_path(cr);
        fillVertical(cr, rgb(0xFFB8D6), rgb(0xF48DBA), 1024, 860);
        outline(cr, 2.5, 0.4);
        cairo_move_to(cr, 40, 940);
        cairo_curve_to(cr, 80, 990, 140, 1010, 200, 1024);
        setColour(cr, rgb(0xFFFFFF), 0.35);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Scalloped valance along the top.
    cairo_move_to(cr, 0, 1024);
    cairo_line_to(cr, 768, 1024);
    cairo_line_to(cr, 768, 1000);
    // Runs from right to left, 12 scallops of 64 making up the full 768. Each dips to 977.5, just
    // above the gradient's end at 975.
    for (int i = 0; i < 12; ++i) {
        const double x0 = 768 - i * 64.0;
        cairo_curve_to(cr, x0 - 8, 970, x0 - 56, 970, x0 - 64, 1000);
    }
    cairo_close_path(cr);
    fillVertical(cr, rgb(0xFFC8E0), rgb(0xF7A3C8), 1024, 975);
    outline(cr, 2.0, 0.4);
}

void floorTable(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 768, 230);
    fillVertical(cr, rgb(0xF6C2D8), rgb(0xE7A8C6), 230, 0);
    // Drops the table's rectangle, which would otherwise be filled again in the edge strip's
    // colour.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 222, 768, 12);
    setColour(cr, rgb(0xFFE3EE));
    cairo_fill(cr);
}

}  // namespace

// The wallpaper covers the whole screen and must come first. The mirror follows the table because
// its base at 230 overlaps the edge strip, which reaches up to 234.
void drawBackground(cairo_t* cr) {
    wallpaper(cr);
    floorTable(cr);
    mirror(cr);
    shelves(cr);
    curtains(cr);
}

void drawSideDesk(cairo_t* cr) {
    const NodeBox& d = node::kSideDesk;
    const double l = d.position.x - d.width / 2.0 + 3, b = d.position.y - d.height / 2.0 + 3;
    const double w = d.width - 6.0, h = d.height - 6.0;
    roundedRectPath(cr, l, b, w + 30, h, 28);  // runs on past the screen's right edge
    fillVertical(cr, rgb(0xFFD6E7), rgb(0xF6AFCF), b + h, b);
    outline(cr, 3.0, 0.5);
    roundedRectPath(cr, l + 10, b + 10, w + 20, h - 20, 20);
    fillVertical(cr, rgb(0xFFF7FB), rgb(0xFFE9F3), b + h, b);
    outline(cr, 2.0, 0.3);
    // A mat under each tray slot.
    for (double y : place::kSlotY) {
        const double mx = node::kThumbSlot.x;
        roundedRectPath(cr, mx - 62, y - 80, 124, 160, 20);
        setColour(cr, rgb(0xF8C4DA), 0.55);
        cairo_fill_preserve(cr);
        outline(cr, 1.5, 0.25);
    }
    for (double y : {612.5, 432.5}) {
        heartPath(cr, node::kThumbSlot.x, y, 12);
        setColour(cr, rgb(0xFF8FB8), 0.8);
        cairo_fill(cr);
    }
}

void drawArrow(cairo_t* cr, double x, double y, bool up) {
    // The shadow disc lies 3 lower than the button and reaches 45 below the centre, just within
    // the 46 that a 92-high image allows.
    cairo_arc(cr, x, y - 3, 42, 0, 2 * M_PI);
    setColour(cr, kOutline, 0.25);
    cairo_fill(cr);
    cairo_arc(cr, x, y, 42, 0, 2 * M_PI);
    fillRadial(cr, x - 12, y + 14, 60, rgb(0xD9A8FF), rgb(0x9E6BE8));
    outline(cr, 3.0);
    cairo_arc(cr, x, y, 35, 0, 2 * M_PI);
    setColour(cr, rgb(0xFFFFFF), 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Flips the chevron about y: pointing up, its tip is at y + 12 and its ends at y - 8; pointing
    // down, the signs swap.
    const double s = up ? 1.0 : -1.0;
    cairo_move_to(cr, x - 18, y - 8 * s);
    cairo_line_to(cr, x, y + 12 * s);
    cairo_line_to(cr, x + 18, y - 8 * s);
    setColour(cr, rgb(0xFFFFFF));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    softSpot(cr, x - 16, y + 20, 12, 7, rgb(0xFFFFFF), 0.45);
}

}  // namespace assetgen::makeup::room
