#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "screens/NextScreens.h"

namespace game {

// The three play scenes the section screen opens.
enum class PlayScene { Spa, MakeUp, DressUp };

// A new scene holding the play scene, or null while that scene is not part of the game yet.
std::unique_ptr<pf::Scene> openPlayScene(PlayScene which);
// Whether the play scene is part of the game (openPlayScene then gives it).
bool playSceneBuilt(PlayScene which);
// The screen it is.
ScreenId screenOf(PlayScene which);
// The scene's class name, for log lines.
const char* playSceneName(PlayScene which);
// Every image the scene loads, from the scene's own tables (empty while it is not built).
std::vector<std::string> playSceneImages(PlayScene which);
// The images it shows as it opens (for the chosen girl), which the screen before decodes.
std::vector<std::string> playSceneOpeningImages(PlayScene which);

inline constexpr PlayScene kAllPlayScenes[] = {PlayScene::Spa, PlayScene::MakeUp,
                                               PlayScene::DressUp};

}  // namespace game
