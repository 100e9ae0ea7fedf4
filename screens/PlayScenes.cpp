#include "screens/PlayScenes.h"

#include <cstddef>

#include "scenes/dressup/DressUpScene.h"

namespace game {
namespace {

using Factory = std::unique_ptr<pf::Scene> (*)();

struct Entry {
    const char* name;
    Factory createScene;  // null: the scene is not built yet
};

// A play scene joins the game by naming its createScene here (and its header above).
constexpr Entry kPlayScenes[] = {
    {"SpaScene", nullptr},
    {"MakeUpScene", nullptr},
    {"DressUpScene", &DressUpScene::createScene},
};

const Entry& entry(PlayScene which) {
    return kPlayScenes[static_cast<std::size_t>(which)];
}

}  // namespace

std::unique_ptr<pf::Scene> openPlayScene(PlayScene which) {
    const Factory create = entry(which).createScene;
    return create != nullptr ? create() : nullptr;
}

const char* playSceneName(PlayScene which) {
    return entry(which).name;
}

}  // namespace game
