#pragma once

#include <memory>
#include <optional>
#include <span>

#include "app/ScreenId.h"

namespace pf {
class Scene;
}

namespace game {

// The screens one press (or the splash's hand-over) can open from `screen`; a play scene's
// restart opens itself, which needs nothing more.
std::span<const ScreenId> nextScreens(ScreenId screen);

// Which screen `scene` runs; nothing for a scene of none (an empty or a test scene).
std::optional<ScreenId> screenOf(const pf::Scene& scene);

// A new scene running `screen` (empty when the screen could not be built).
std::unique_ptr<pf::Scene> createScreen(ScreenId screen);

}  // namespace game
