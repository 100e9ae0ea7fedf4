#include "app/ScreenRegistry.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "platform/core/Scene.h"

namespace game {
namespace {

using enum ScreenId;

constexpr ScreenId kFromSplash[] = {MainMenu};
constexpr ScreenId kFromMainMenu[] = {Characters};
constexpr ScreenId kFromCharacters[] = {MainMenu, Sections};
constexpr ScreenId kFromSections[] = {Characters, Spa, MakeUp, DressUp};
// Every play scene goes back to the sections and home to the main menu.
constexpr ScreenId kFromSpa[] = {Sections, MainMenu, MakeUp};
constexpr ScreenId kFromMakeUp[] = {Sections, MainMenu, Spa, DressUp};
constexpr ScreenId kFromDressUp[] = {Sections, MainMenu};

// In the order of ScreenId.
constexpr std::span<const ScreenId> kNext[] = {
    kFromSplash, kFromMainMenu, kFromCharacters, kFromSections, kFromSpa, kFromMakeUp, kFromDressUp,
};
static_assert(std::size(kNext) == std::size(kAllScreens));

// The mark createScreen() leaves on the scene it builds: the screen's class name.
std::string markOf(ScreenId screen) {
    return std::string("screen:") + screenName(screen);
}

std::vector<std::string> listOf(ImageList images) {
    return images != nullptr ? images() : std::vector<std::string>{};
}

}  // namespace

std::span<const ScreenId> nextScreens(ScreenId screen) {
    return kNext[static_cast<std::size_t>(screen)];
}

bool screenBuilt(ScreenId screen) {
    return screenClass(screen).create != nullptr;
}

const char* screenName(ScreenId screen) {
    return screenClass(screen).name;
}

std::unique_ptr<pf::Scene> createScreen(ScreenId screen) {
    if (!screenBuilt(screen)) return nullptr;
    std::unique_ptr<pf::Scene> scene = screenClass(screen).create();
    if (scene) scene->setName(markOf(screen));
    return scene;
}

std::optional<ScreenId> screenOf(const pf::Scene& scene) {
    for (ScreenId screen : kAllScreens) {
        if (scene.name() == markOf(screen)) return screen;
    }
    return std::nullopt;
}

std::vector<std::string> screenImages(ScreenId screen) {
    return listOf(screenClass(screen).images);
}

std::vector<std::string> openingImages(ScreenId screen) {
    const ScreenClass& c = screenClass(screen);
    return listOf(c.openingImages != nullptr ? c.openingImages : c.images);
}

}  // namespace game
