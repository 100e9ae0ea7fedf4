// The splash picture and its loading bar (frame, clip shape and fill).
#include <cmath>

#include "common/NodeBox.h"
#include "common/Registry.h"
#include "screens/ShellPlacement.h"
#include "shell/Backdrop.h"
#include "shell/GirlFigure.h"
#include "shell/Image.h"
#include "shell/Paint.h"
#include "shell/SplashLayout.h"
#include "shell/TitleArt.h"

namespace assetgen::shell {
namespace {

// The inside of the bar in design units: the fill slides 400 units to end exactly under it.
constexpr double kBarX = 384, kBarY = 201, kBarWidth = 400, kBarHeight = 34;

// The image box of a node of the splash, as the screen places it.
NodeBox boxOf(const game::Placement& p) {
    return {{p.at.x, p.at.y}, p.size.width, p.size.height};
}

// The pixel row of a design height in the image of node f.
double rowOf(const NodeBox& f, double designY) {
    return designToPixel(f, {kBarX, designY}).v;
}

void barInsidePath(cairo_t* cr, const NodeBox& f) {
    const PixelPoint corner = designToPixel(f, {kBarX - kBarWidth / 2, kBarY + kBarHeight / 2});
    roundedRectPath(cr, corner.u, corner.v, kBarWidth, kBarHeight, kBarHeight / 2);
}

void writePicture(const Output& out) {
    Image img(kScreenWidth, kScreenHeight);
    cairo_t* cr = img.cr();
    paintVerticalGradient(cr, rgb(0xFFD6EC), rgb(0xD9C8FF));
    paintRays(cr, 384, 560, 14, 0.35);
    paintTwinkles(cr, 0, 0, kScreenWidth, kScreenHeight, 70, 7, {1, 1, 1});
    for (int i = 0; i < 9; ++i)
        paintBubble(cr, 60 + i * 83, 960 - (i % 3) * 260 - (i * 37) % 90, 14 + (i * 7) % 20);
    paintFloor(cr, 790, rgb(0xF7A8CF), rgb(0xFBD3E6));
    // The three girls together, dolly and sweety a step behind pinky.
    const double scale = kSplashGirlScale;
    const auto& xs = kSplashGirlX;
    const auto& feet = kSplashGirlFeet;
    for (int i = 0; i < 3; ++i) {
        const int order[] = {0, 2, 1};
        const int k = order[i];
        paintSpot(cr, xs[k], feet[k] - 4, 78, 16, rgb(0xE27BB0));
        cairo_save(cr);
        cairo_translate(cr, xs[k] - kFigureWidth * scale / 2, feet[k] - 572 * scale);
        cairo_scale(cr, scale, scale);
        drawStandingGirl(cr, *kGirls[k], k == 1 ? Pose::Waving : Pose::Relaxed);
        cairo_restore(cr);
    }
    drawGameTitle(cr, 384, 170, 560);
    img.save(out, game::shell::kSplashPicture.image);
}

void writeBar(const Output& out) {
    {
        // The frame: a white pill holding an empty pink track where the fill will run.
        const NodeBox f = boxOf(game::shell::kBarFrame);
        Image img(f.width, f.height);
        roundedRectPath(img.cr(), 3, 3, f.width - 6, f.height - 6, (f.height - 6) / 2.0);
        fillOutlined(img.cr(), {1, 1, 1}, 3);
        barInsidePath(img.cr(), f);
        fillOutlined(img.cr(), rgb(0xF6D3E6), 2);
        img.save(out, game::shell::kBarFrame.image);
    }
    {
        // The clip shape: opaque exactly where the track is.
        const NodeBox f = boxOf(game::shell::kBarClip);
        Image img(f.width, f.height);
        barInsidePath(img.cr(), f);
        cairo_set_source_rgb(img.cr(), 1, 1, 1);
        cairo_fill(img.cr());
        img.save(out, game::shell::kBarClip.image);
    }
    {
        // The fill: candy stripes in the very shape of the track, so that at the end of its
        // slide it covers the track exactly; while it slides its rounded nose leads.
        const NodeBox f = boxOf(game::shell::kBarFill);
        Image img(f.width, f.height);
        cairo_t* cr = img.cr();
        barInsidePath(cr, f);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, f.width, f.height);
        fillGradientOutlined(cr, rgb(0xFF9CCB), rgb(0xF0589A), rowOf(f, kBarY + kBarHeight / 2),
                             rowOf(f, kBarY - kBarHeight / 2), 0);
        for (int i = -2; i < 20; ++i) {
            const double x = i * 26.0;
            cairo_move_to(cr, x, f.height);
            cairo_line_to(cr, x + 13, f.height);
            cairo_line_to(cr, x + 13 + f.height, 0);
            cairo_line_to(cr, x + f.height, 0);
            cairo_close_path(cr);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, rowOf(f, kBarY + kBarHeight / 2) + 4, f.width, 6);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
        img.save(out, game::shell::kBarFill.image);
    }
}

void writeSplash(const Output& out) {
    writePicture(out);
    writeBar(out);
}

AssetModule reg("shell_splash", writeSplash);

}  // namespace
}  // namespace assetgen::shell
