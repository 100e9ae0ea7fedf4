#include "screens/NextScreens.h"

#include <cstddef>
#include <iterator>

#include "platform/core/Scene.h"
#include "scenes/dressup/DressUpScene.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scenes/spa/SpaScene.h"
#include "screens/HelloWorld.h"
#include "screens/Level_Screen.h"
#include "screens/Select_Charcter.h"
#include "screens/Spash_Screen.h"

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

// The splash is a scene of its own; the other screens are the layer their scene holds.
template <class Layer>
bool runs(const pf::Scene& scene) {
    if (dynamic_cast<const Layer*>(&scene) != nullptr) return true;
    for (const auto& child : scene.children()) {
        if (dynamic_cast<const Layer*>(child.get()) != nullptr) return true;
    }
    return false;
}

struct ScreenClass {
    ScreenId screen;
    bool (*runs)(const pf::Scene&);
    std::unique_ptr<pf::Scene> (*create)();
};

// In the order of ScreenId.
constexpr ScreenClass kClasses[] = {
    {Splash, &runs<Spash_Screen>, &Spash_Screen::createScene},
    {MainMenu, &runs<HelloWorld>, &HelloWorld::createScene},
    {Characters, &runs<Select_Charcter>, &Select_Charcter::createScene},
    {Sections, &runs<Level_Screen>, &Level_Screen::createScene},
    {Spa, &runs<SpaScene>, &SpaScene::createScene},
    {MakeUp, &runs<MakeUpScene>, &MakeUpScene::createScene},
    {DressUp, &runs<DressUpScene>, &DressUpScene::createScene},
};
static_assert(std::size(kClasses) == std::size(kAllScreens));

}  // namespace

std::span<const ScreenId> nextScreens(ScreenId screen) {
    return kNext[static_cast<std::size_t>(screen)];
}

std::optional<ScreenId> screenOf(const pf::Scene& scene) {
    for (const ScreenClass& c : kClasses) {
        if (c.runs(scene)) return c.screen;
    }
    return std::nullopt;
}

std::unique_ptr<pf::Scene> createScreen(ScreenId screen) {
    return kClasses[static_cast<std::size_t>(screen)].create();
}

}  // namespace game
