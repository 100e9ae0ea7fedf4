#pragma once

#include <memory>

#include "platform/core/Scene.h"

namespace game {

// The three play scenes the section screen opens.
enum class PlayScene { Spa, MakeUp, DressUp };

// A new scene holding the play scene, or null while that scene is not part of the game yet.
std::unique_ptr<pf::Scene> openPlayScene(PlayScene which);
// The scene's class name, for log lines.
const char* playSceneName(PlayScene which);

}  // namespace game
