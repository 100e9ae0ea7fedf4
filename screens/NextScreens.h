#pragma once

#include <optional>
#include <span>

namespace pf {
class Scene;
}

namespace game {

// The game's screens, the shell's four and the three play scenes.
enum class ScreenId { Splash, MainMenu, Characters, Sections, Spa, MakeUp, DressUp };

inline constexpr ScreenId kAllScreens[] = {
    ScreenId::Splash, ScreenId::MainMenu, ScreenId::Characters, ScreenId::Sections,
    ScreenId::Spa,    ScreenId::MakeUp,   ScreenId::DressUp,
};

// The screens one press (or the splash's hand-over) can open from `screen`; a play scene's
// restart opens itself, which needs nothing more.
std::span<const ScreenId> nextScreens(ScreenId screen);

// Which screen `scene` runs; nothing for a scene of none (an empty or a test scene).
std::optional<ScreenId> screenOf(const pf::Scene& scene);

}  // namespace game
