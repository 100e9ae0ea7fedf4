#pragma once

#include <memory>

#include "platform/core/Application.h"

namespace game {

// The library's start-up entry, called by the host once it has loaded the game: writes one
// line tagged "main" and makes a new application object, which replaces (and destroys) the
// one made by an earlier load.
void onLibraryLoaded();

// The process-wide owner of the application object. Null before the first load.
pf::Application* application();
// Hands `app` to the owner; the object held before is destroyed. Null empties the owner.
void installApplication(std::unique_ptr<pf::Application> app);

// The game library as a host holds it: loaded (onLibraryLoaded) when made, its application
// object gone with it.
class LoadedLibrary {
  public:
    LoadedLibrary();
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    pf::Application& app() { return *application(); }
};

}  // namespace game
