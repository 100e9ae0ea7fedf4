// The screens of the game, registered by the one floor that sees both the shell's screens
// and the play scenes (app/ScreenRegistry.h keeps the ids and the graph).
#include <cstddef>
#include <iterator>

#include "app/ScreenRegistry.h"
#include "scenes/dressup/DressUpScene.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scenes/spa/SpaScene.h"
#include "screens/HelloWorld.h"
#include "screens/Level_Screen.h"
#include "screens/Select_Charcter.h"
#include "screens/Spash_Screen.h"

namespace game {
namespace {

// In the order of ScreenId. A screen joins the game by naming its class here.
constexpr ScreenClass kClasses[] = {
    {"Spash_Screen", &Spash_Screen::createScene, &Spash_Screen::images, nullptr},
    {"HelloWorld", &HelloWorld::createScene, &HelloWorld::images, nullptr},
    {"Select_Charcter", &Select_Charcter::createScene, &Select_Charcter::images, nullptr},
    {"Level_Screen", &Level_Screen::createScene, &Level_Screen::images, nullptr},
    {"SpaScene", &SpaScene::createScene, &SpaScene::images, &SpaScene::openingImages},
    {"MakeUpScene", &MakeUpScene::createScene, &MakeUpScene::images, &MakeUpScene::openingImages},
    {"DressUpScene", &DressUpScene::createScene, &DressUpScene::images,
     &DressUpScene::openingImages},
};
static_assert(std::size(kClasses) == std::size(kAllScreens));

}  // namespace

const ScreenClass& screenClass(ScreenId screen) {
    return kClasses[static_cast<std::size_t>(screen)];
}

}  // namespace game
