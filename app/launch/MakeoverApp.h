#pragma once

#include "platform/core/Application.h"

namespace game {

// The application object the platform drives: it picks the drawing surface, sets up the
// design space and runs the first scene when launching has finished, and pauses sound while
// the app is in the background. It holds no game state; it only consults MUSIC.
class MakeoverApp final : public pf::Application {
  public:
    static constexpr float kDesignWidth = 768.0f;
    static constexpr float kDesignHeight = 1024.0f;
    // Name of the drawing view the application makes when the platform has none.
    static constexpr const char* kViewName = "Tutorial";

    pf::SurfaceAttributes surfaceAttributes() override;
    bool onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

}  // namespace game
