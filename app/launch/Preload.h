#pragma once

#include <string>
#include <vector>

#include "app/ScreenRegistry.h"

namespace game {

// The images the texture cache keeps while `screen` runs: all of its own first, then the
// opening images of the screens it can open, so that none of them stutters as it opens.
std::vector<std::string> imagesToKeep(ScreenId screen);
// The images of every screen after the splash, once each, in the order the player meets them.
std::vector<std::string> preloadedImages();

// From now on each screen that starts tells the texture cache to keep imagesToKeep() and
// release the rest (the running screen's too, when there is one already). The cache then
// decodes what the next screens need on its worker threads while the current one shows.
void startPreload();

}  // namespace game
