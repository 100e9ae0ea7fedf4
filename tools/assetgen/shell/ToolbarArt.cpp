// The play scenes' toolbar buttons, and the back and next arrows (back.png is also the back
// button of the character and section screens).
#include "common/Registry.h"
#include "shell/Buttons.h"
#include "shell/Image.h"

namespace assetgen::shell {
namespace {

// Column buttons sit 85 to 120 units apart (94 from settings in the dress-up scene): the
// disc stays 83 across inside a 100-unit touch square, so drawn neighbours never touch.
constexpr int kColumnButton = 100;
constexpr double kColumnRadius = 40;
// The settings button hides the folded column (4 units below its centre, shadow included),
// so its disc is larger.
constexpr int kSettingsButton = 112;
constexpr double kSettingsRadius = 49;

struct ToolbarButton {
    const char* file;
    Icon icon;
    Rgb colour;
    int size;
    double radius;
};

const ToolbarButton kButtons[] = {
    {"setting.png", Icon::Gear, rgb(0xA58BE8), kSettingsButton, kSettingsRadius},
    {"home.png", Icon::House, rgb(0xFF8FB8), kColumnButton, kColumnRadius},
    {"music_on.png", Icon::Note, rgb(0x5CCFC3), kColumnButton, kColumnRadius},
    {"music_off.png", Icon::NoteOff, rgb(0xA9B4C2), kColumnButton, kColumnRadius},
    {"Refresh.png", Icon::Refresh, rgb(0xFFB062), kColumnButton, kColumnRadius},
    {"camera.png", Icon::Camera, rgb(0x6FB4F5), kColumnButton, kColumnRadius},
    {"back.png", Icon::ArrowLeft, rgb(0x7FD37A), kColumnButton, kColumnRadius},
    {"next.png", Icon::ArrowRight, rgb(0x7FD37A), kColumnButton, kColumnRadius},
};

void writeToolbar(const Output& out) {
    for (const ToolbarButton& b : kButtons) {
        Image img(b.size, b.size);
        const double c = b.size / 2.0;
        drawRoundButton(img.cr(), c, c - 1, b.radius, b.colour);
        drawIcon(img.cr(), b.icon, c, c - 1, b.radius * 1.15);
        img.save(out, b.file);
    }
}

AssetModule reg("shell_toolbar", writeToolbar);

}  // namespace
}  // namespace assetgen::shell
