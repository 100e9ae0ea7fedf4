// The main menu: background, title, the two frames of the play button and the two small
// buttons. The menu's girls are written with the other girls (GirlImages.cpp).
#include <cmath>
#include <cstdio>
#include <string>

#include "common/Registry.h"
#include "screens/ShellPlacement.h"
#include "shell/Backdrop.h"
#include "shell/Buttons.h"
#include "shell/Image.h"
#include "shell/Paint.h"
#include "shell/TitleArt.h"

namespace assetgen::shell {
namespace {

void paintCastle(cairo_t* cr, double cx, double base) {
    const Rgb wall = rgb(0xF8E1F4), roof = rgb(0xC9A5F0);
    const double towers[][3] = {
        {-130, 150, 40}, {130, 150, 40}, {-60, 210, 46}, {60, 210, 46}, {0, 270, 54}};
    roundedRectPath(cr, cx - 150, base - 130, 300, 130, 6);
    fillOutlined(cr, wall, 2.5, 0.9);
    for (const auto& t : towers) {
        const double x = cx + t[0], h = t[1], w = t[2];
        cairo_rectangle(cr, x - w / 2, base - h, w, h);
        fillOutlined(cr, wall, 2.5, 0.9);
        cairo_move_to(cr, x - w / 2 - 8, base - h);
        cairo_line_to(cr, x, base - h - w * 1.3);
        cairo_line_to(cr, x + w / 2 + 8, base - h);
        cairo_close_path(cr);
        fillOutlined(cr, roof, 2.5, 0.9);
        cairo_arc(cr, x, base - h + 30, 8, 3.1416, 0);
        cairo_line_to(cr, x + 8, base - h + 44);
        cairo_line_to(cr, x - 8, base - h + 44);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(0xFFE7A3), 2, 0.9);
    }
    cairo_arc(cr, cx, base - 40, 26, 3.1416, 0);
    cairo_line_to(cr, cx + 26, base);
    cairo_line_to(cr, cx - 26, base);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(0xE3A6D6), 2.5, 0.9);
}

void writeBackground(const Output& out) {
    Image img(kScreenWidth, kScreenHeight);
    cairo_t* cr = img.cr();
    paintVerticalGradient(cr, rgb(0xBFE3FF), rgb(0xFFD3EA));
    paintRays(cr, 384, 300, 16, 0.25);
    paintCloud(cr, 120, 150, 150);
    paintCloud(cr, 640, 110, 170);
    paintCloud(cr, 560, 420, 110);
    paintCloud(cr, 90, 470, 90);
    paintCastle(cr, 384, 640);
    paintTwinkles(cr, 0, 0, kScreenWidth, 620, 60, 3, {1, 1, 1});
    paintFloor(cr, 640, rgb(0xF49AC9), rgb(0xFBD0E5));
    // A stage edge of hearts along the front.
    for (int i = 0; i < 9; ++i) {
        heartPath(cr, 42 + i * 85.5, 1000, 34);
        fillOutlined(cr, rgb(0xFFF0F7), 2, 0.8);
    }
    img.save(out, game::shell::kMenuBackground.image);
}

void writeTitle(const Output& out) {
    Image img(620, 280);
    drawGameTitle(img.cr(), 310, 158, 500);
    img.save(out, game::shell::kMenuTitle.image);
}

// The file of the play button's frame `frame`.
std::string playFrame(int frame) {
    char name[64];
    std::snprintf(name, sizeof name, game::shell::kPlayButton.image, frame);
    return name;
}

// The play button pulses between a resting and a swollen frame of the same canvas size.
void writePlayFrame(const Output& out, const char* name, double grow, Rgb colour) {
    // Narrower than 200 so that it stays clear of the rate button at x 530.
    constexpr int kW = 192, kH = 120;
    Image img(kW, kH);
    cairo_t* cr = img.cr();
    const double w = 170 + 20 * grow, h = 98 + 20 * grow;
    drawPillButton(cr, (kW - w) / 2, (kH - h) / 2, w, h, colour);
    // The arrow in the left third, the label in the right two thirds, a clear gap between.
    const double s = h * 0.3;
    const double cx = kW / 2.0 - w * 0.27, cy = kH / 2.0 - 3;
    cairo_move_to(cr, cx - s * 0.45, cy - s * 0.6);
    cairo_line_to(cr, cx + s * 0.65, cy);
    cairo_line_to(cr, cx - s * 0.45, cy + s * 0.6);
    cairo_close_path(cr);
    fillOutlined(cr, {1, 1, 1}, 4);
    drawLabelText(cr, "Play", kW / 2.0 + w * 0.15, cy, h * 0.4, darker(colour, 0.4));
    img.save(out, name);
}

// Drawn at 80 % height on screen, so the art is stretched upwards by 1 / 0.8 to look round.
void writeSmallButton(const Output& out, const char* name, Icon icon, Rgb colour) {
    constexpr int kW = 100, kH = 125;
    Image img(kW, kH);
    cairo_t* cr = img.cr();
    cairo_scale(cr, 1.0, 1.25);
    drawRoundButton(cr, 50, 49, 44, colour);
    drawIcon(cr, icon, 50, 49, 50);
    img.save(out, name);
}

void writeMenu(const Output& out) {
    if (!titleFontAvailable()) {
        std::fprintf(
            stderr, "assetgen: the Comic Neue font is missing; titles fall back to another face\n");
    }
    writeBackground(out);
    writeTitle(out);
    writePlayFrame(out, playFrame(1).c_str(), 0.0, rgb(0x6FCF7F));
    writePlayFrame(out, playFrame(game::shell::kPlayButtonFrames).c_str(), 1.0, rgb(0x86DB8F));
    writeSmallButton(out, game::shell::kMoreGamesButton.image, Icon::Grid, rgb(0x6FB4F5));
    writeSmallButton(out, game::shell::kRateButton.image, Icon::Star, rgb(0xFFC43D));
}

AssetModule reg("shell_menu", writeMenu);

}  // namespace
}  // namespace assetgen::shell
