#pragma once

// The registry of screens: each ScreenId's class, how it is built, which images it shows
// and which screens it can open.
//
// The ids and the navigation graph are kept here; the factories and image lists are the
// screens' and scenes' own, named by the launch floor (app/launch/ScreenClasses.cpp), the one
// floor that sees both. A screen or a scene therefore opens another by its id alone
// (openScreen), and screens/ and scenes/ never include each other.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/ScreenId.h"

namespace pf {
class Scene;
}

namespace game {

using ImageList = std::vector<std::string> (*)();

// What the launch floor registers for one screen.
struct ScreenClass {
    const char* name = nullptr;                        // the class, for log lines
    std::unique_ptr<pf::Scene> (*create)() = nullptr;  // null: not in this build yet
    ImageList images = nullptr;                        // every image it loads, from its own tables
    ImageList openingImages = nullptr;                 // those it is built with; null: all of them
};

// The registered class of `screen`. Defined by the launch floor.
const ScreenClass& screenClass(ScreenId screen);

// The screens one press (or the splash's hand-over) can open from `screen`; a play scene's
// restart opens itself, which needs nothing more.
std::span<const ScreenId> nextScreens(ScreenId screen);

// Whether `screen` is part of this build, and its class name.
bool screenBuilt(ScreenId screen);
const char* screenName(ScreenId screen);

// A new scene running `screen`, marked as the registry's so that screenOf() knows it; null
// when the screen is not built, empty when it could not be built.
std::unique_ptr<pf::Scene> createScreen(ScreenId screen);
// Which screen `scene` runs: the one createScreen() built it for; nothing for any other
// scene (an empty or a test scene).
std::optional<ScreenId> screenOf(const pf::Scene& scene);

// Every image `screen` shows: a shell screen's from its own table, a play scene's from the
// scene itself (its toolbar included, and the whole wardrobe, so that dressing her up never
// waits for a file).
std::vector<std::string> screenImages(ScreenId screen);
// The images a screen shows as it opens: a shell screen's all, a play scene's those it is
// built with (the rest it decodes while it runs).
std::vector<std::string> openingImages(ScreenId screen);

}  // namespace game
