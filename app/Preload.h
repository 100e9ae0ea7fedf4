#pragma once

#include <string>
#include <vector>

namespace game {

// The images of the screens after the splash, in the order the player meets them: the main
// menu, the character and section screens, the play scenes' toolbar, and the whole wardrobe
// (every item of every category, so that dressing her up never waits for a file either).
std::vector<std::string> preloadedImages();

// Has the platform decode them on its worker threads while the splash shows; the screens
// then find them in the texture cache.
void startPreload();

}  // namespace game
