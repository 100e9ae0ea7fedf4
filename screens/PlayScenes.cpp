#include "screens/PlayScenes.h"

#include <cstddef>
#include <iterator>

#include "scenes/dressup/DressUpScene.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scenes/spa/SpaScene.h"

namespace game {
namespace {

using Factory = std::unique_ptr<pf::Scene> (*)();
using ImageList = std::vector<std::string> (*)();

struct Entry {
    const char* name;
    Factory createScene;  // null: the scene is not built yet
    ImageList images;
    ImageList openingImages;
};

// A play scene joins the game by naming its createScene and image lists here (and its header
// above), in the order of PlayScene.
constexpr Entry kPlayScenes[] = {
    {"SpaScene", &SpaScene::createScene, &SpaScene::images, &SpaScene::openingImages},
    {"MakeUpScene", &MakeUpScene::createScene, &MakeUpScene::images, &MakeUpScene::openingImages},
    {"DressUpScene", &DressUpScene::createScene, &DressUpScene::images,
     &DressUpScene::openingImages},
};
static_assert(std::size(kPlayScenes) == std::size(kAllPlayScenes));

const Entry& entry(PlayScene which) {
    return kPlayScenes[static_cast<std::size_t>(which)];
}

}  // namespace

std::unique_ptr<pf::Scene> openPlayScene(PlayScene which) {
    const Factory create = entry(which).createScene;
    return create != nullptr ? create() : nullptr;
}

bool playSceneBuilt(PlayScene which) {
    return entry(which).createScene != nullptr;
}

ScreenId screenOf(PlayScene which) {
    constexpr ScreenId kScreens[] = {ScreenId::Spa, ScreenId::MakeUp, ScreenId::DressUp};
    static_assert(std::size(kScreens) == std::size(kAllPlayScenes));
    return kScreens[static_cast<std::size_t>(which)];
}

const char* playSceneName(PlayScene which) {
    return entry(which).name;
}

std::vector<std::string> playSceneImages(PlayScene which) {
    const ImageList images = entry(which).images;
    return images != nullptr ? images() : std::vector<std::string>{};
}

std::vector<std::string> playSceneOpeningImages(PlayScene which) {
    const ImageList images = entry(which).openingImages;
    return images != nullptr ? images() : std::vector<std::string>{};
}

}  // namespace game
