#include "dressup/WardrobeLooks.h"

#include <array>
#include <cstddef>
#include <cstdio>

#include "scenes/dressup/DressUpPlacement.h"

namespace dressup {
namespace {

using namespace wardrobe;

using assetgen::review::Layer;

// The face layers and the clothes in the order the scene adds them.
constexpr const game::Placement* kFace[] = {&kEyes,    &kEyeshadow, &kEyelash,  &kLips,
                                            &kEyebrow, &kHair,      &kEarrings, &kBlush};
constexpr const game::Placement* kClothes[] = {&kStocks, &kDress,  &kCoat,     &kTop, &kBottom,
                                               &kShoes,  &kGloves, &kBracelet, &kBag};

// The image numbers of a look: one per face layer, one per garment (0: not worn).
struct Look {
    const char* name;
    const char* girl;
    std::array<int, std::size(kFace)> face;
    std::array<int, std::size(kClothes)> clothes;
};

// Each girl in her own hair and eyes (hair 01, eyes 01), then in styles and lenses that must
// hide them: dolly's golden hair under the pink pigtails (hair 02) and the rainbow curls
// (09) with pink lenses (05); pinky's pink pigtails under the curly puffs (03) with brown
// lenses (03) and the space buns (07); sweety's curly puffs under the bob (04) with turquoise
// lenses (06) and the side ponytail (06).
// clang-format off
constexpr std::array<int, std::size(kClothes)> kDollyClothes{1, 2, 0, 0, 0, 3, 1, 1, 3};
constexpr std::array<int, std::size(kClothes)> kPinkyClothes{5, 0, 0, 3, 2, 2, 0, 2, 6};
constexpr std::array<int, std::size(kClothes)> kSweetyClothes{0, 0, 5, 6, 1, 4, 3, 0, 9};
constexpr Look kLooks[] = {
    {"dolly", "dolly", {1, 1, 2, 2, 1, 1, 1, 1}, kDollyClothes},
    {"dolly_pigtails", "dolly", {1, 1, 2, 2, 1, 2, 1, 1}, kDollyClothes},
    {"dolly_rainbow_curls", "dolly", {5, 1, 2, 2, 1, 9, 1, 1}, kDollyClothes},
    {"pinky", "pinky", {1, 2, 3, 7, 1, 1, 3, 8}, kPinkyClothes},
    {"pinky_curly_puffs", "pinky", {3, 2, 3, 7, 1, 3, 3, 8}, kPinkyClothes},
    {"pinky_space_buns", "pinky", {1, 2, 3, 7, 1, 7, 3, 8}, kPinkyClothes},
    {"sweety", "sweety", {1, 4, 4, 3, 2, 1, 4, 3}, kSweetyClothes},
    {"sweety_bob", "sweety", {6, 4, 4, 3, 2, 4, 4, 3}, kSweetyClothes},
    {"sweety_side_ponytail", "sweety", {1, 4, 4, 3, 2, 6, 4, 3}, kSweetyClothes},
};
// clang-format on

std::string imageOf(const char* pattern, int number) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

std::string imageOf(const char* pattern, const char* girl) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, girl);
    return name;
}

void add(std::vector<Layer>& layers, std::string file, const game::Placement& p) {
    Layer layer;
    layer.file = std::move(file);
    layer.x = p.at.x;
    layer.y = p.at.y;
    layer.z = p.z;
    layer.line = static_cast<int>(layers.size()) + 1;
    layers.push_back(std::move(layer));
}

std::vector<Layer> layersOf(const Look& look) {
    std::vector<Layer> layers;
    add(layers, kBackground.image, kBackground);
    add(layers, imageOf(kGirl.image, look.girl), kGirl);
    add(layers, imageOf(kGirlOnHand.image, look.girl), kGirlOnHand);
    add(layers, kBackEye.image, kBackEye);
    for (std::size_t i = 0; i < std::size(kFace); ++i)
        add(layers, imageOf(kFace[i]->image, look.face[i]), *kFace[i]);
    for (std::size_t i = 0; i < std::size(kClothes); ++i) {
        if (look.clothes[i] != 0)
            add(layers, imageOf(kClothes[i]->image, look.clothes[i]), *kClothes[i]);
    }
    add(layers, kSidePanel.image, kSidePanel);
    add(layers, kDownArrow.image, kDownArrow);
    add(layers, kUpArrow.image, kUpArrow);
    for (int i = 0; i < kSlotsPerPage; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        add(layers, kPage1Buttons[k], {nullptr, {kSlotX, kSlotY[k]}, kButtonZ, {}, true});
    }
    return layers;
}

}  // namespace

std::vector<assetgen::review::NamedLayout> wardrobeReviewLayouts() {
    std::vector<assetgen::review::NamedLayout> layouts;
    for (const Look& look : kLooks) layouts.push_back({look.name, layersOf(look)});
    return layouts;
}

}  // namespace dressup
