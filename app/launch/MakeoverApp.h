#pragma once

#include <functional>
#include <utility>

#include "app/ScreenId.h"
#include "platform/core/Application.h"

namespace game {

// The application object the platform drives: it picks the drawing surface, sets up the
// design space and runs the first scene when launching has finished, and pauses sound while
// the app is in the background. It holds no game state; it only consults MUSIC.
class MakeoverApp final : public pf::Application {
  public:
    // Name of the drawing view the application makes when the platform has none.
    static constexpr const char* kViewName = "Tutorial";

    pf::SurfaceAttributes surfaceAttributes() override;
    bool onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    // Whether the files a screen shows are there to be read (openScreen). Every host has
    // them all from the start but the web page, which fetches them while the game runs and
    // says so here; until a host says, every screen's are.
    using ScreenReady = std::function<bool(ScreenId)>;
    void setScreenReady(ScreenReady ready) { screenReady_ = std::move(ready); }
    bool screenReady(ScreenId screen) const { return !screenReady_ || screenReady_(screen); }

  private:
    ScreenReady screenReady_;
};

}  // namespace game
