#include "app/Preload.h"

#include <cstdio>

#include "platform/core/Director.h"
#include "platform/render/TextureCache.h"

namespace game {
namespace {

// One file, or a numbered family "name_%02d.png" from `first` to `last`, without `gap`
// (the bottoms have no 05). A screen that gains an image adds it here; a family keeps its
// numbering in one place, as the wardrobe's categories do.
struct Images {
    const char* name;
    int first = 0;
    int last = 0;
    int gap = 0;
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

constexpr Images kToolbar[] = {
    {"setting.png"}, {"home.png"},   {"music_on.png"}, {"music_off.png"},
    {"Refresh.png"}, {"camera.png"}, {"next.png"},
};

// The scene as it is built first, then what its buttons bring on.
constexpr Images kDressUp[] = {
    {"dressup_bg.png"},
    {"dressup_dolly.png"},
    {"dressup_dolly_on_hand.png"},
    {"dressup_pinky.png"},
    {"dressup_pinky_on_hand.png"},
    {"dressup_sweety.png"},
    {"dressup_sweety_on_hand.png"},
    {"dressup_eyeback.png"},
    {"dressup_side_panel.png"},
    {"down.png"},
    {"up.png"},
    {"dressup_hairstyles_btn.png"},
    {"dressup_dress_btn.png"},
    {"gloves_btn.png"},
    {"bag_btn.png"},
    {"dressup_Braclate_btn.png"},
    {"dressup_top_btn.png"},
    {"dressup_bottom_btn.png"},
    {"coat_btn.png"},
    {"dressup_necklace_btn.png"},
    {"dressup_shoes_btn.png"},
    {"particle_star.png"},  // the texture of star_blue.plist, the wardrobe's sparkles
    // The face, in the makeup table's nine looks.
    {"dressup_eyes_%02d.png", 1, 9},
    {"dressup_eyeshad_%02d.png", 1, 9},
    {"dressup_eyelash_%02d.png", 1, 9},
    {"dressup_lips_%02d.png", 1, 9},
    {"dressup_eyebro_%02d.png", 1, 9},
    {"dressup_hair_%02d.png", 1, 9},
    {"dressup_earings_%02d.png", 1, 9},
    {"dressup_bluser_%02d.png", 1, 9},
    // The wardrobe.
    {"dressup_top_%02d.png", 1, 15},
    {"dressup_bottom_%02d.png", 1, 14, 5},
    {"dressup_dress_%02d.png", 1, 15},
    {"dressup_stocks_%02d.png", 1, 10},
    {"dressup_shoes_%02d.png", 1, 15},
    {"dressup_gloves_%02d.png", 1, 10},
    {"dressup_coat_%02d.png", 1, 10},
    {"dressup_bag_%02d.png", 1, 15},
    {"dressup_baslet_%02d.png", 1, 10},
};

template <std::size_t N>
void append(std::vector<std::string>& names, const Images (&table)[N]) {
    for (const Images& images : table) {
        if (images.last == 0) {
            names.emplace_back(images.name);
            continue;
        }
        for (int i = images.first; i <= images.last; ++i) {
            if (i == images.gap) continue;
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
    append(names, kToolbar);
    append(names, kDressUp);
    return names;
}

void startPreload() {
    pf::director().textureCache().preload(preloadedImages());
}

}  // namespace game
