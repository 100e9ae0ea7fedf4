#include "shell/AppIcon.h"

#include <string>

#include "common/Girls.h"
#include "common/Paint.h"
#include "shell/GirlFigure.h"
#include "shell/Image.h"

namespace assetgen::shell {
namespace {

// The page's colours: the stage behind the canvas and the loading bar's pink.
constexpr Rgb kBackdropTop = rgb(0xFF7AC8);
constexpr Rgb kBackdropBottom = rgb(0x2B1433);

// The part of the standing figure's box the icon shows: her head, hair and shoulders, in
// the figure's own units (240 x 600, y down), centred in the square.
constexpr double kPortraitCentreX = kFigureWidth / 2;
constexpr double kPortraitCentreY = 112;
constexpr double kPortraitSide = 262;

// A twinkle in each upper corner, as fractions of the side.
constexpr double kTwinkleInset = 0.17;
constexpr double kTwinkleRadius = 0.07;
constexpr double kTwinkleWaist = 0.22;  // of the radius

struct IconFile {
    const char* name;
    int side;
};

constexpr IconFile kIcons[] = {
    {"icon-512.png", 512},
    {"icon-192.png", 192},
    {"touch-icon.png", 180},
    {"favicon.png", 32},
};

void drawIcon(cairo_t* cr, double side) {
    cairo_rectangle(cr, 0, 0, side, side);
    fillVertical(cr, kBackdropTop, kBackdropBottom, 0, side);
    cairo_new_path(cr);
    const double radius = kTwinkleRadius * side;
    for (const double x : {kTwinkleInset, 1 - kTwinkleInset}) {
        sparkle(cr, x * side, kTwinkleInset * side, radius, kTwinkleWaist * radius, rgb(0xFFFFFF),
                0.9);
    }
    cairo_save(cr);
    const double scale = side / kPortraitSide;
    cairo_translate(cr, side / 2, side / 2);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -kPortraitCentreX, -kPortraitCentreY);
    drawStandingGirl(cr, kDolly, Pose::Relaxed);
    cairo_restore(cr);
}

}  // namespace

void writeAppIcons(const Output& out) {
    for (const IconFile& icon : kIcons) {
        Image img(icon.side, icon.side);
        drawIcon(img.cr(), icon.side);
        img.save(out, icon.name);
    }
}

}  // namespace assetgen::shell
