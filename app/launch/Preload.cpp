#include "app/launch/Preload.h"

#include <algorithm>
#include <optional>

#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/render/TextureCache.h"

namespace game {
namespace {

// Keeps first-seen order and drops repeats, including those within `more`: back.png, listed for
// both characters and sections, stays where the characters put it.
void appendNew(std::vector<std::string>& names, std::vector<std::string> more) {
    for (std::string& image : more) {
        if (std::find(names.begin(), names.end(), image) == names.end()) {
            names.push_back(std::move(image));
        }
    }
}

// A scene that screenOf does not recognise leaves the cache as it is.
void keepImagesOf(const pf::Scene& scene) {
    if (const std::optional<ScreenId> screen = screenOf(scene)) {
        pf::director().textureCache().keepOnly(imagesToKeep(*screen));
    }
}

}  // namespace

std::vector<std::string> imagesToKeep(ScreenId screen) {
    std::vector<std::string> names = screenImages(screen);
    // Goes one step ahead only: the screens that `next` can open in turn are not included.
    for (ScreenId next : nextScreens(screen)) appendNew(names, openingImages(next));
    return names;
}

std::vector<std::string> preloadedImages() {
    std::vector<std::string> names;
    for (ScreenId screen : kAllScreens) {
        if (screen != ScreenId::Splash) appendNew(names, screenImages(screen));
    }
    return names;
}

void startPreload() {
    pf::Director& director = pf::director();
    director.setSceneSettled(&keepImagesOf);
    // Covers a scene that was already running before the hook was set, as the splash is when
    // onLaunched calls this.
    if (const pf::Scene* running = director.runningScene()) keepImagesOf(*running);
}

}  // namespace game
