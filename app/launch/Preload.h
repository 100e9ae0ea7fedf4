#pragma once

#include <string>
#include <vector>

namespace game {

// The images of the screens after the splash, in the order the player meets them: the main
// menu, the character and section screens, then every image of each play scene, its toolbar
// included (the whole wardrobe too, so that dressing her up never waits for a file).
std::vector<std::string> preloadedImages();

// Has the platform decode them on its worker threads while the splash shows; the screens
// then find them in the texture cache.
void startPreload();

}  // namespace game
