#pragma once

#include <functional>
#include <memory>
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

// A new scene running `screen` (empty when the screen could not be built).
std::unique_ptr<pf::Scene> createScreen(ScreenId screen);

// Whether the files `screen` shows are there to be read. Every host has them all from the
// start but the web page, which fetches them while the game runs and says so through
// MakeoverApp::setScreenReady.
using ScreenReady = std::function<bool(ScreenId)>;

// Opens `screen` over a fade of `seconds` (0: straight over) once its files are there: at
// once where they are, else the running screen carries on until they have arrived (the host
// shows that it waits). A later request replaces one still waiting.
void openScreen(ScreenId screen, float seconds);

}  // namespace game
