#include "app/launch/MakeoverApp.h"

#include <memory>

#include "app/Placement.h"
#include "app/ScreenRegistry.h"
#include "app/SharedState.h"
#include "app/launch/Preload.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/core/View.h"

namespace game {

pf::SurfaceAttributes MakeoverApp::surfaceAttributes() {
    pf::SurfaceAttributes attributes;
    attributes.redBits = 8;
    attributes.greenBits = 8;
    attributes.blueBits = 8;
    attributes.alphaBits = 8;
    attributes.depthBits = 24;
    attributes.stencilBits = 8;
    attributes.samples = 0;
    return attributes;
}

bool MakeoverApp::onLaunched() {
    pf::Director& director = pf::director();
    if (!director.hasView()) {
        director.setView(std::make_unique<pf::View>(kViewName));
    }
    director.view().setDesignResolution(kDesignWidth, kDesignHeight, pf::View::Policy::FixedHeight);
    director.runWithScene(createScreen(ScreenId::Splash));
    // The splash's 8 s decode the main menu's images; from then on each screen decodes
    // those of the screens it can open while it shows, and the cache lets go of the rest.
    game::startPreload();
    return true;
}

// The frame loop always stops and restarts; the music is left alone when the player has
// switched sound off, so that coming back does not wake it.
void MakeoverApp::onEnterBackground() {
    pf::director().stopAnimation();
    if (MUSIC == 1) {
        pf::director().audio().pauseBackgroundMusic();
        pf::director().audio().pauseAllEffects();
    }
}

void MakeoverApp::onEnterForeground() {
    pf::director().startAnimation();
    if (MUSIC == 1) {
        pf::director().audio().resumeBackgroundMusic();
        pf::director().audio().resumeAllEffects();
    }
}

}  // namespace game
