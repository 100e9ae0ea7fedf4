#pragma once

namespace game {

// The game's screens, the shell's four and the three play scenes.
enum class ScreenId { Splash, MainMenu, Characters, Sections, Spa, MakeUp, DressUp };

inline constexpr ScreenId kAllScreens[] = {
    ScreenId::Splash, ScreenId::MainMenu, ScreenId::Characters, ScreenId::Sections,
    ScreenId::Spa,    ScreenId::MakeUp,   ScreenId::DressUp,
};

// Opens `screen` over a fade of `seconds` (0: straight over) once its files are there: at
// once where they are, else the running screen carries on until they have arrived (the host
// shows that it waits; MakeoverApp::setScreenReady). A later request replaces one still
// waiting. Defined with the application (app/launch/OpenScreen.cpp), which knows the
// screens and the host.
void openScreen(ScreenId screen, float seconds);

}  // namespace game
