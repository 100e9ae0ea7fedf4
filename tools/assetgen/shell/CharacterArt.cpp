// The character screen: background with a spot for each girl, the title banner and the
// three name buttons. The girls themselves are written in GirlImages.cpp.
#include <algorithm>
#include <cctype>
#include <string>

#include "common/Registry.h"
#include "screens/ShellPlacement.h"
#include "shell/Backdrop.h"
#include "shell/Buttons.h"
#include "shell/Image.h"
#include "shell/Paint.h"

namespace assetgen::shell {
namespace {

// Where each girl's feet land on the screen (pixel rows of the background), in girl order,
// under the middle of her figure.
constexpr double kSpotY[] = {889, 910, 878};

void writeBackground(const Output& out) {
    Image img(kScreenWidth, kScreenHeight);
    cairo_t* cr = img.cr();
    paintVerticalGradient(cr, rgb(0xFFE3F1), rgb(0xFFD0E6));
    // Wallpaper stripes with little hearts.
    for (int i = 0; i < 16; i += 2) {
        cairo_rectangle(cr, i * 48.0, 0, 48, 760);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
        for (int row = 0; row < 8; ++row) {
            heartPath(cr, i * 48.0 + 72, 50.0 + row * 95 + (i % 4) * 24, 16);
            setColour(cr, rgb(0xF7A8CF), 0.45);
            cairo_fill(cr);
        }
    }
    paintFloor(cr, 760, rgb(0xD9B8F2), rgb(0xEBD9FA));
    for (int i = 0; i < 3; ++i) {
        const double x = game::shell::kFigures[i].at.x;
        paintSpot(cr, x, kSpotY[i], 105, 26, rgb(0xFFF6FB));
        paintSpot(cr, x, kSpotY[i], 80, 17, rgb(0xC79AE8));
    }
    paintTwinkles(cr, 0, 0, kScreenWidth, 740, 40, 5, {1, 1, 1});
    img.save(out, game::shell::kCharactersBackground.image);
}

// A ribbon banner (sits between the back button and the right edge).
void writeTitle(const Output& out) {
    constexpr int kW = 470, kH = 116;
    Image img(kW, kH);
    cairo_t* cr = img.cr();
    const Rgb ribbon = rgb(0xF27DB5);
    for (int side = -1; side <= 1; side += 2) {
        const double x = side < 0 ? 6 : kW - 6;
        cairo_move_to(cr, x, 34);
        cairo_line_to(cr, x + side * -60, 34);
        cairo_line_to(cr, x + side * -60, 100);
        cairo_line_to(cr, x, 100);
        cairo_line_to(cr, x + side * -22, 67);
        cairo_close_path(cr);
        fillOutlined(cr, darker(ribbon, 0.12), 3);
    }
    roundedRectPath(cr, 40, 14, kW - 80, 76, 18);
    fillGradientOutlined(cr, lighter(ribbon, 0.35), ribbon, 14, 90, 3);
    const char* text = "Choose your character";
    const double size = std::min(40.0, 40.0 * (kW - 110) / textWidth(cr, text, 40));
    drawLabelText(cr, text, kW / 2.0, 51, size, darker(ribbon, 0.35));
    img.save(out, game::shell::kCharactersTitle.image);
}

// Name buttons are at most 200 wide: their centres are 220 to 228 units apart.
void writeNameButton(const Output& out, const Girl& g, const game::Placement& button, Rgb colour) {
    constexpr int kW = 190, kH = 90;
    Image img(kW, kH);
    drawPillButton(img.cr(), 2, 2, kW - 4, kH - 4, colour);
    std::string name = g.name;
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    drawLabelText(img.cr(), name.c_str(), kW / 2.0, kH / 2.0 - 4, 44, darker(colour, 0.35));
    img.save(out, button.image);
}

void writeCharacter(const Output& out) {
    writeBackground(out);
    writeTitle(out);
    const auto& [dolly, pinky, sweety] = game::shell::kNameButtons;
    writeNameButton(out, kDolly, dolly, rgb(0x5FA3E6));
    writeNameButton(out, kPinky, pinky, rgb(0xF0589A));
    writeNameButton(out, kSweety, sweety, rgb(0xF6A93B));
}

AssetModule reg("shell_character", writeCharacter);

}  // namespace
}  // namespace assetgen::shell
