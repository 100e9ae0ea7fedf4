#include "app/launch/Preload.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Director.h"
#include "platform/render/TextureCache.h"
#include "screens/PlayScenes.h"

namespace game {
namespace {

// One file, or a numbered family "name_%02d.png" from `first` to `last`. A shell screen
// that gains an image adds it here; the play scenes list theirs themselves.
struct Images {
    const char* name;
    int first = 0;
    int last = 0;
};

// particle_sparkle.png is the texture of bg.plist, the background particles.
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
};

constexpr Images kSections[] = {
    {"levelscreen_bg.png"},
    {"levelscreen_spasection.png"},
    {"levelscreen_makeupsection.png"},
    {"levelscreen_dressupsection.png"},
};

template <std::size_t N>
void append(std::vector<std::string>& names, const Images (&table)[N]) {
    for (const Images& images : table) {
        if (images.last == 0) {
            names.emplace_back(images.name);
            continue;
        }
        for (int i = images.first; i <= images.last; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, images.name, i);
            names.emplace_back(name);
        }
    }
}

}  // namespace

std::vector<std::string> preloadedImages() {
    std::vector<std::string> names;
    append(names, kMenu);
    append(names, kCharacters);
    append(names, kSections);
    // The play scenes name their own images; the toolbar's come with each scene.
    for (PlayScene scene : kAllPlayScenes) {
        for (std::string& image : playSceneImages(scene)) {
            if (std::find(names.begin(), names.end(), image) == names.end()) {
                names.push_back(std::move(image));
            }
        }
    }
    return names;
}

void startPreload() {
    pf::director().textureCache().preload(preloadedImages());
}

}  // namespace game
