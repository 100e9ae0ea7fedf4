/*
 * Works out which images each screen needs and has the texture cache hold just those as scenes
 * change. Shell screens take their names from the tables here, while play scenes supply their own
 * lists. Once startPreload has registered the hook, a settled scene is mapped to its screen id,
 * and that screen's images plus the opening images of the screens after it go to the cache.
 */
#include "app/launch/Preload.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>

#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/render/TextureCache.h"
#include "screens/PlayScenes.h"

namespace game {
namespace {

// One file, or a numbered family "name_%02d.png" from `first` to `last`. A shell screen
// that gains an image adds it to its table; the play scenes list theirs themselves.
struct Images {
    // Used as a printf format with one int when `last` is not 0, otherwise taken literally.
    const char* name;
    int first = 0;
    int last = 0;
};

constexpr Images kSplash[] = {
    {"SplashScreen.png"},
    {"Splash_Bar_%d.png", 1, 2},
    {"Splash_Bar_Clip.png"},
};

// particle_sparkle.png is the texture of bg.plist, the background particles of the menu,
// characters and sections.
constexpr Images kMenu[] = {
    {"mainscreen_bg_1.png"}, {"tittle.png"}, {"Main_PLAY_%02d.png", 1, 2},
    {"more_games.png"},      {"rate.png"},   {"girl_1.png"},
    {"girl_2.png"},          {"girl_3.png"}, {"particle_sparkle.png"},
};

constexpr Images kCharacters[] = {
    {"choose_character_bg.png"},
    {"Chooose-Your-Character.png"},
    {"back.png"},
    {"dolly.png"},
    {"pinky.png"},
    {"sweety.png"},
    {"dolly_btn.png"},
    {"pinky_btn.png"},
    {"sweety_btn.png"},
    {"particle_sparkle.png"},
};

constexpr Images kSections[] = {
    {"levelscreen_bg.png"},
    {"back.png"},
    {"levelscreen_spasection.png"},
    {"levelscreen_makeupsection.png"},
    {"levelscreen_dressupsection.png"},
    {"particle_sparkle.png"},
};

void append(std::vector<std::string>& names, std::span<const Images> table) {
    for (const Images& images : table) {
        // A `last` of 0 marks a single file, so a numbered family must end at 1 or higher.
        if (images.last == 0) {
            names.emplace_back(images.name);
            continue;
        }
        for (int i = images.first; i <= images.last; ++i) {
            char name[64];
            // {"Main_PLAY_%02d.png", 1, 2} gives Main_PLAY_01.png and Main_PLAY_02.png; a name
            // longer than 63 characters would be cut short.
            std::snprintf(name, sizeof name, images.name, i);
            names.emplace_back(name);
        }
    }
}

// Keeps first-seen order and drops repeats, including those within `more`: back.png, listed for
// both characters and sections, stays where the characters put it.
void appendNew(std::vector<std::string>& names, std::vector<std::string> more) {
    for (std::string& image : more) {
        if (std::find(names.begin(), names.end(), image) == names.end()) {
            names.push_back(std::move(image));
        }
    }
}

std::span<const Images> shellImages(ScreenId screen) {
    switch (screen) {
        case ScreenId::Splash:
            return kSplash;
        case ScreenId::MainMenu:
            return kMenu;
        case ScreenId::Characters:
            return kCharacters;
        case ScreenId::Sections:
            return kSections;
        default:
            return {};
    }
}

std::optional<PlayScene> playSceneOf(ScreenId screen) {
    switch (screen) {
        case ScreenId::Spa:
            return PlayScene::Spa;
        case ScreenId::MakeUp:
            return PlayScene::MakeUp;
        case ScreenId::DressUp:
            return PlayScene::DressUp;
        default:
            return std::nullopt;
    }
}

// A scene that screenOf does not recognise leaves the cache as it is.
void keepImagesOf(const pf::Scene& scene) {
    if (const std::optional<ScreenId> screen = screenOf(scene)) {
        pf::director().textureCache().keepOnly(imagesToKeep(*screen));
    }
}

}  // namespace

std::vector<std::string> screenImages(ScreenId screen) {
    std::vector<std::string> names;
    // Play scenes get an empty span here and shell screens get no PlayScene below, so only one of
    // the two sources adds names.
    append(names, shellImages(screen));
    if (const std::optional<PlayScene> scene = playSceneOf(screen)) {
        appendNew(names, playSceneImages(*scene));
    }
    return names;
}

std::vector<std::string> openingImages(ScreenId screen) {
    if (const std::optional<PlayScene> scene = playSceneOf(screen)) {
        return playSceneOpeningImages(*scene);
    }
    return screenImages(screen);
}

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
