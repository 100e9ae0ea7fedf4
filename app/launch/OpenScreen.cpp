#include "app/ScreenId.h"
#include "app/ScreenRegistry.h"
#include "app/launch/Library.h"
#include "app/launch/MakeoverApp.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/io/Log.h"

namespace game {
namespace {

// The running scene's timer that waits for a screen's files, polled every frame.
constexpr const char* kWaitKey = "open-when-ready";

bool ready(ScreenId screen) {
    const auto* app = dynamic_cast<const MakeoverApp*>(application());
    return app == nullptr || app->screenReady(screen);
}

}  // namespace

void openScreen(ScreenId screen, float seconds) {
    if (!screenBuilt(screen)) {
        pf::log("%s is not in this build yet", screenName(screen));
        return;
    }
    pf::Scene* running = pf::director().runningScene();
    if (running != nullptr) running->unschedule(kWaitKey);
    if (running == nullptr || ready(screen)) {
        pf::director().replaceScene(createScreen(screen), seconds);
        return;
    }
    running->schedule(
        [running, screen, seconds](float) {
            if (!ready(screen)) return;
            running->unschedule(kWaitKey);
            pf::director().replaceScene(createScreen(screen), seconds);
        },
        0.0f, kWaitKey);
}

}  // namespace game
