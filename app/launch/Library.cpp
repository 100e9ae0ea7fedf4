#include "app/launch/Library.h"

#include "app/launch/MakeoverApp.h"
#include "platform/io/Log.h"

namespace game {
namespace {

// The only owner of the application object: the host reaches the game through it.
std::unique_ptr<pf::Application>& owner() {
    static std::unique_ptr<pf::Application> app;
    return app;
}

}  // namespace

void onLibraryLoaded() {
    pf::logTagged(pf::LogLevel::Debug, "main", "game library loaded: making the application");
    installApplication(std::make_unique<MakeoverApp>());
}

pf::Application* application() {
    return owner().get();
}

void installApplication(std::unique_ptr<pf::Application> app) {
    // The old object goes first, so that only one lives at a time.
    owner().reset();
    owner() = std::move(app);
}

LoadedLibrary::LoadedLibrary() {
    onLibraryLoaded();
}

LoadedLibrary::~LoadedLibrary() {
    installApplication(nullptr);
}

}  // namespace game
