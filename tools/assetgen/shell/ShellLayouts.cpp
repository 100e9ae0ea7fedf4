// The review's composites of the shell's screens, each as its screen looks once everything
// has landed, made from the screens' own placements (screens/ShellPlacement.h).
#include "shell/ShellLayouts.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "screens/ShellPlacement.h"

namespace assetgen::shell {
namespace {

using review::Layer;
namespace place = game::shell;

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

}  // namespace

std::vector<review::NamedLayout> shellLayouts() {
    return {{"splash", splash()},
            {"menu", menu(1)},
            {"menu_pulse", menu(place::kPlayButtonFrames)},
            {"character", characters()},
            {"section", sections()}};
}
}  // namespace assetgen::shell
