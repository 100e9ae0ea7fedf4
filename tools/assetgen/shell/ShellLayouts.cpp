// The review's composites of the shell's screens, each as its screen looks once everything
// has landed, made from the screens' own placements (screens/ShellPlacement.h), and of the
// play scenes' toolbars over them, from the toolbar's placements
// (scenes/common/ToolbarPlacement.h).
#include "shell/ShellLayouts.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "scenes/common/ToolbarPlacement.h"
#include "screens/ShellPlacement.h"

namespace assetgen::shell {
namespace {

using review::Layer;
namespace place = game::shell;
namespace bar = game::toolbar;

Layer layerOf(const game::Placement& p, double scaleY = 1) {
    return {
        .file = p.image, .x = p.at.x, .y = p.at.y, .z = static_cast<double>(p.z), .scaleY = scaleY};
}

// Numbered in the order given: equal z draw in that order.
std::vector<Layer> numbered(std::vector<Layer> layers) {
    for (size_t i = 0; i < layers.size(); ++i) layers[i].line = static_cast<int>(i) + 1;
    return layers;
}

std::vector<Layer> splash() {
    return numbered(
        {layerOf(place::kSplashPicture), layerOf(place::kBarFrame), layerOf(place::kBarFill)});
}

// The menu with its play button on `frame`.
std::vector<Layer> menu(int frame) {
    char play[64];
    std::snprintf(play, sizeof play, place::kPlayButton.image, frame);
    Layer button = layerOf(place::kPlayButton);
    button.file = play;
    std::vector<Layer> layers{layerOf(place::kMenuBackground), layerOf(place::kMenuTitle), button,
                              layerOf(place::kMoreGamesButton, place::kSmallButtonSqueeze),
                              layerOf(place::kRateButton, place::kSmallButtonSqueeze)};
    for (const game::Placement& girl : place::kMenuGirls) layers.push_back(layerOf(girl));
    return numbered(layers);
}

std::vector<Layer> characters() {
    std::vector<Layer> layers{layerOf(place::kCharactersBackground),
                              layerOf(place::kCharactersTitle), layerOf(place::kBackButton)};
    for (const game::Placement& figure : place::kFigures) layers.push_back(layerOf(figure));
    for (const game::Placement& button : place::kNameButtons) layers.push_back(layerOf(button));
    return numbered(layers);
}

std::vector<Layer> sections() {
    std::vector<Layer> layers{layerOf(place::kSectionsBackground), layerOf(place::kBackButton)};
    for (const game::Placement& tile : place::kSectionTiles) layers.push_back(layerOf(tile));
    return numbered(layers);
}

// A toolbar button at a menu-relative point, `image` shown.
Layer button(const char* image, game::DesignPoint at) {
    return {.file = image,
            .x = bar::kMenuAt.x + at.x,
            .y = bar::kMenuAt.y + at.y,
            .z = static_cast<double>(bar::kMenuZ)};
}

Layer unfolded(const game::Placement& p) {
    return button(p.image, p.at);
}

// The buttons go in the menu's order: later ones are drawn on top, settings last.

// The dress-up toolbar unfolded (its buttons are closest: 85 to 95 units apart), sound off.
std::vector<Layer> dressUpToolbar() {
    return numbered({layerOf(place::kCharactersBackground), unfolded(bar::kDressUpCamera),
                     unfolded(bar::kDressUpRestart),
                     button(bar::kSoundOffImage, bar::kDressUpSound.at),
                     unfolded(bar::kDressUpHome), unfolded(bar::kDressUpSettings)});
}

// The spa toolbar folded: the column lies under the settings button, which must hide it.
std::vector<Layer> foldedToolbar() {
    return numbered({layerOf(place::kMenuBackground),
                     button(bar::kSpaRestart.image, bar::kSpaFolded),
                     button(bar::kSpaSound.image, bar::kSpaFolded),
                     button(bar::kSpaHome.image, bar::kSpaFolded),
                     button(bar::kSpaNext.image, bar::kSpaFolded), unfolded(bar::kSpaSettings)});
}

// The makeup scene's toolbar unfolded, over the section background.
std::vector<Layer> makeUpToolbar() {
    return numbered({layerOf(place::kSectionsBackground), unfolded(bar::kMakeUpRestart),
                     unfolded(bar::kMakeUpSound), unfolded(bar::kMakeUpHome),
                     unfolded(bar::kMakeUpPrevious), unfolded(bar::kMakeUpNext),
                     unfolded(bar::kMakeUpSettings)});
}

}  // namespace

std::vector<review::NamedLayout> shellLayouts() {
    return {{"splash", splash()},
            {"menu", menu(1)},
            {"menu_pulse", menu(place::kPlayButtonFrames)},
            {"character", characters()},
            {"section", sections()},
            {"toolbar_dressup", dressUpToolbar()},
            {"toolbar_folded", foldedToolbar()},
            {"toolbar_makeup", makeUpToolbar()}};
}
}  // namespace assetgen::shell
