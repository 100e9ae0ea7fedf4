// The section screen: background and the three tiles (spa, makeup, dress-up), each a
// picture a child recognises without reading, with a number for the order of play.
#include <cmath>
#include <numbers>
#include <string>

#include "common/Registry.h"
#include "screens/ShellPlacement.h"
#include "shell/Backdrop.h"
#include "shell/Image.h"
#include "shell/Paint.h"

namespace assetgen::shell {
namespace {

constexpr double kPi = std::numbers::pi;
// Tiles land 404, 412 and 401 units from each other's centres, and the spa tile 207 below
// the back button: 312 keeps clear gaps.
constexpr int kTile = 312;

// A rolled towel, a bar of soap and bubbles.
void spaPicture(cairo_t* cr) {
    // The lower roll spans rows 174 to 230 and the upper one 118 to 174, so they stack edge on
    // edge. The upper is 36 units narrower and starts 18 further in, which keeps it centred.
    for (int i = 0; i < 2; ++i) {
        const double y = 200 - i * 56;
        roundedRectPath(cr, 62 + i * 18, y - 26, 170 - i * 36, 56, 26);
        fillGradientOutlined(cr, i ? rgb(0xFFFFFF) : rgb(0x9FE3F0),
                             i ? rgb(0xE6F7FB) : rgb(0x5CC6DE), y - 26, y + 30, 3.5);
        // The rolled end sits 26 units in from the towel's right edge: x is 206 for the lower roll
        // and 188 for the upper.
        openEllipsePath(cr, 62 + i * 18 + 170 - i * 36 - 26, y + 2, 20, 26);
        fillOutlined(cr, i ? rgb(0xF2FBFD) : rgb(0xB9ECF5), 3);
    }
    roundedRectPath(cr, 186, 196, 80, 46, 16);
    fillGradientOutlined(cr, rgb(0xFFD1E8), rgb(0xF59AC6), 196, 242, 3.5);
    // Each entry is centre x, centre y and radius.
    const double bubbles[][3] = {
        {230, 110, 30}, {270, 70, 18}, {196, 62, 14}, {262, 150, 12}, {92, 86, 16}};
    for (const auto& b : bubbles) {
        cairo_arc(cr, b[0], b[1], b[2], 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2.5);
        // A small glint up and to the left, in proportion to the radius. The outline stroke has
        // emptied the path by now; otherwise cairo would join this arc to the bubble with a line.
        cairo_arc(cr, b[0] - b[2] * 0.35, b[1] - b[2] * 0.35, b[2] * 0.25, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
}

// A lipstick, a round blush brush and a heart compact.
void makeupPicture(cairo_t* cr) {
    cairo_save(cr);
    // The lipstick is built upright around its own origin and tilted as a whole, about 14 degrees
    // to the left, since positive angles turn clockwise when y grows downward. The brush below
    // leans right in the same way.
    cairo_translate(cr, 110, 150);
    cairo_rotate(cr, -0.25);
    roundedRectPath(cr, -32, 10, 64, 90, 10);
    fillGradientOutlined(cr, rgb(0xFFE38A), rgb(0xE9B43C), 10, 100, 3.5);
    cairo_rectangle(cr, -24, -20, 48, 32);
    fillGradientOutlined(cr, rgb(0xEDEDF5), rgb(0xB9B9CC), -20, 12, 3.5);
    cairo_move_to(cr, -20, -20);
    cairo_line_to(cr, -20, -70);
    cairo_curve_to(cr, -10, -92, 20, -96, 20, -80);
    cairo_line_to(cr, 20, -20);
    cairo_close_path(cr);
    fillGradientOutlined(cr, rgb(0xFF7FAE), rgb(0xE0356F), -96, -20, 3.5);
    cairo_restore(cr);
    // Brush.
    cairo_save(cr);
    cairo_translate(cr, 215, 140);
    cairo_rotate(cr, 0.35);
    roundedRectPath(cr, -9, 10, 18, 110, 9);
    fillGradientOutlined(cr, rgb(0xC9A5F0), rgb(0x9C7BE0), 10, 120, 3);
    openEllipsePath(cr, 0, -20, 30, 38);
    fillGradientOutlined(cr, rgb(0xFFE0EE), rgb(0xF7A8CF), -58, 18, 3.5);
    cairo_restore(cr);
    // Compact.
    cairo_arc(cr, 230, 245, 36, 0, 2 * kPi);
    fillGradientOutlined(cr, rgb(0xFFB3D9), rgb(0xF0589A), 209, 281, 3.5);
    heartPath(cr, 230, 248, 34);
    fillOutlined(cr, {1, 1, 1}, 2);
}

// A party dress on a hanger.
void dressPicture(cairo_t* cr) {
    const double cx = 160;
    // The hook runs clockwise from its left side over the top to a little past the right, leaving
    // the lower part open.
    cairo_arc(cr, cx, 52, 14, kPi, 2.2 * kPi);
    setColour(cr, kOutline, 0.8);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The hanger is stroked before the dress, so the dress covers its middle. The round cap and
    // join set here stay in the cairo state until the restore in writeTile.
    cairo_move_to(cr, cx - 80, 104);
    cairo_line_to(cr, cx, 66);
    cairo_line_to(cr, cx + 80, 104);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 42, 92);
    cairo_curve_to(cr, cx - 20, 110, cx + 20, 110, cx + 42, 92);
    cairo_line_to(cr, cx + 34, 170);
    cairo_curve_to(cr, cx + 70, 210, cx + 92, 250, cx + 100, 276);
    // Five scallops of 40 units carry the hem from x 260 back to x 60, right to left, to meet the
    // left side of the skirt. With controls at 292 each dips to row 288, inside the gradient's end
    // at 290.
    for (int i = 0; i < 5; ++i) {
        const double x0 = cx + 100 - i * 40;
        cairo_curve_to(cr, x0 - 8, 292, x0 - 32, 292, x0 - 40, 276);
    }
    cairo_curve_to(cr, cx - 92, 250, cx - 70, 210, cx - 34, 170);
    cairo_close_path(cr);
    fillGradientOutlined(cr, rgb(0xD7B8FF), rgb(0x9A63E8), 92, 290, 3.5);
    roundedRectPath(cr, cx - 38, 162, 76, 16, 8);
    fillOutlined(cr, rgb(0xFF8FB8), 2.5);
    heartPath(cr, cx, 171, 28);
    fillOutlined(cr, rgb(0xFF8FB8), 2.5);
    for (int i = 0; i < 4; ++i) {
        starPath(cr, cx - 54 + i * 36, 240 - (i % 2) * 22, 9, 4, 5, kTipUpInPixels);
        fillOutlined(cr, rgb(0xFFF1A6), 1.5);
    }
}

// One tile's file name, label, base colour and picture. The picture function draws in a space
// whose middle is x = 160; writeTile scales and places it.
struct Tile {
    const char* file;
    const char* label;
    Rgb colour;
    void (*picture)(cairo_t*);
};

const Tile kTiles[] = {
    {game::shell::kSectionTiles[0].image, "Spa", rgb(0x7FD6E6), spaPicture},
    {game::shell::kSectionTiles[1].image, "Makeup", rgb(0xFF9CCB), makeupPicture},
    {game::shell::kSectionTiles[2].image, "Dress Up", rgb(0xB89AF0), dressPicture},
};

// Paints from back to front: shadow, white card, coloured panel, twinkles, picture, label pill and
// number badge. The shadow is the card's own shape 6 units lower, so only its bottom edge shows.
void writeTile(const Output& out, const Tile& t, int number) {
    Image img(kTile, kTile);
    cairo_t* cr = img.cr();
    roundedRectPath(cr, 6, 10, kTile - 12, kTile - 14, 40);
    setColour(cr, kOutline, 0.22);
    cairo_fill(cr);
    roundedRectPath(cr, 6, 4, kTile - 12, kTile - 14, 40);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3.5);
    roundedRectPath(cr, 18, 16, kTile - 36, kTile - 38, 30);
    fillGradientOutlined(cr, lighter(t.colour, 0.55), t.colour, 16, kTile - 22, 0);
    paintTwinkles(cr, 24, 24, kTile - 48, 200, 10, 40u + static_cast<unsigned>(number), {1, 1, 1});
    // The picture keeps above the label.
    cairo_save(cr);
    // The calls apply to points in reverse: x = 160 moves to 0, shrinks by 0.78 and lands on the
    // tile's middle. The dress hem at row 288 ends near 8 + 0.78 * 288 = 233, just above the pill,
    // which starts at 236.
    cairo_translate(cr, kTile / 2.0, 8);
    cairo_scale(cr, 0.78, 0.78);
    cairo_translate(cr, -160, 0);
    t.picture(cr);
    cairo_restore(cr);
    roundedRectPath(cr, 50, kTile - 76, kTile - 100, 50, 25);
    fillGradientOutlined(cr, darker(t.colour, 0.05), darker(t.colour, 0.2), kTile - 76, kTile - 26,
                         3);
    drawLabelText(cr, t.label, kTile / 2.0, kTile - 52, 36, darker(t.colour, 0.5));
    cairo_arc(cr, 44, 42, 24, 0, 2 * kPi);
    fillOutlined(cr, rgb(0xFFC43D), 3);
    // The temporary string lives until the call returns, so its c_str pointer must not be kept
    // beyond it.
    drawLabelText(cr, std::to_string(number).c_str(), 44, 41, 32, rgb(0xB07A10));
    img.save(out, t.file);
}

void writeBackground(const Output& out) {
    Image img(kScreenWidth, kScreenHeight);
    cairo_t* cr = img.cr();
    paintVerticalGradient(cr, rgb(0xE7DBFF), rgb(0xFFDCEC));
    for (int row = 0; row < 12; ++row) {
        for (int col = 0; col < 9; ++col) {
            const double x = col * 96.0 + (row % 2) * 48, y = row * 92.0 + 30;
            if ((row + col) % 3 == 0)
                heartPath(cr, x, y, 20);
            else
                cairo_arc(cr, x, y, 6, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
            cairo_fill(cr);
        }
    }
    // A dotted trail from tile 1 to 2 to 3 (tile centres in pixel rows).
    const auto& [spa, makeup, dressup] = game::shell::kSectionTiles;
    const auto row = [](const game::Placement& tile) { return game::kDesignHeight - tile.at.y; };
    cairo_move_to(cr, spa.at.x, row(spa));
    cairo_curve_to(cr, 420, 260, 560, 330, makeup.at.x, row(makeup));
    cairo_curve_to(cr, 620, 720, 420, 760, dressup.at.x, row(dressup));
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double dash[] = {0.1, 34};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    paintTwinkles(cr, 0, 0, kScreenWidth, kScreenHeight, 50, 9, {1, 1, 1});
    img.save(out, game::shell::kSectionsBackground.image);
}

void writeSection(const Output& out) {
    writeBackground(out);
    // The count is written out, so a fourth entry in kTiles also needs a change here.
    for (int i = 0; i < 3; ++i) writeTile(out, kTiles[i], i + 1);
}

AssetModule reg("shell_section", writeSection);

}  // namespace
}  // namespace assetgen::shell
