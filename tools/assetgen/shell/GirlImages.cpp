// The standing girls of the main menu and the character screen.
#include <string>

#include "common/Registry.h"
#include "screens/ShellPlacement.h"
#include "shell/GirlFigure.h"
#include "shell/Image.h"

namespace assetgen::shell {
namespace {

// `extraBottom` leaves room under the feet, lifting the figure within its image.
void writeGirl(const Output& out, const std::string& name, const Girl& g, Pose pose, double scale,
               int extraBottom) {
    Image img(static_cast<int>(kFigureWidth * scale),
              static_cast<int>(kFigureHeight * scale) + extraBottom);
    cairo_scale(img.cr(), scale, scale);
    drawStandingGirl(img.cr(), g, pose);
    img.save(out, name);
}

void writeGirls(const Output& out) {
    // The menu's girls wave from the stage; they must stay under 600 units tall to fit
    // below the title, and stand lifted within their images so that their feet stay above
    // the more-games and rate buttons in the bottom corners. (Even sizes keep the images on
    // whole pixels at their nodes.)
    for (int i = 0; i < 3; ++i) {
        writeGirl(out, game::shell::kMenuGirls[i].image, *kGirls[i], Pose::Waving, 0.875, 99);
        // On the character screen they stand taller, under the title banner, lifted so that
        // their faces stay clear of the name buttons laid across them.
        writeGirl(out, game::shell::kFigures[i].image, *kGirls[i], Pose::Relaxed, 1.1, 40);
    }
}

AssetModule reg("shell_girls", writeGirls);

}  // namespace
}  // namespace assetgen::shell
