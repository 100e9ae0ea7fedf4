#include "scenes/makeup/MakeUpFace.h"

#include "app/SharedState.h"
#include "platform/core/ParticleEmitter.h"
#include "platform/core/Sprite.h"
#include "scenes/makeup/MakeUpPlacement.h"

namespace {

namespace place = game::makeup;

// The girl's image by character flag, in the order the flags are tested.
const std::int32_t* const kGirlFlags[3] = {&BRIDGE_CHAR_1, &BRIDGE_CHAR_2, &BRIDGE_CHAR_3};

// Each layer's place and first image number, in `Layer` order (the order they are added).
struct LayerRow {
    const game::Placement& placement;
    int number;  // of a numbered family; 0: the placement's image as it is
};
const LayerRow kLayerRows[MakeUpFace::kLayers] = {
    {place::kBackEye, 0},     {place::kEyes, 1},
    {place::kBaseEyebrow, 0}, {place::kTeeth, 0},
    {place::kBaseLips, 0},    {place::kHair, 1},
    {place::kEarrings, 1},    {place::kTattoo, place::kFirstTattooNumber},
};

// Star bursts at the two eyes.
constexpr double kStarScale = 1.7;
constexpr int kStarZ = 100;

}  // namespace

void MakeUpFace::addGirlRows(game::NodeTable& rows, bool everyGirl) {
    for (int g = 0; g < 3; ++g) {
        if (*kGirlFlags[g] == 1 || everyGirl) rows.push_back(game::rowAt(girl_, place::kGirls[g]));
    }
}

void MakeUpFace::addLayerRows(game::NodeTable& rows) {
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const LayerRow& row = kLayerRows[l];
        rows.push_back(row.number == 0 ? game::rowAt(layers_[l], row.placement)
                                       : game::rowAt(layers_[l], row.placement, row.number));
    }
}

void MakeUpFace::addOverlayRows(game::NodeTable& rows, int tool, const game::Placement& placement) {
    Overlays& overlays = sets_[setIndex(tool)].overlays;
    for (int k = 1; k <= kVariants; ++k) {
        rows.push_back(game::rowAt(overlays[static_cast<std::size_t>(k)], placement, k));
    }
}

void MakeUpFace::showOnly(int tool, std::int32_t variant) const {
    const Overlays& overlays = sets_[setIndex(tool)].overlays;
    for (int k = 1; k <= kVariants; ++k) {
        overlays[static_cast<std::size_t>(k)]->setVisible(k == variant);
    }
}

void MakeUpFace::burstStars(pf::Node& scene, float sx, float sy) {
    for (std::size_t eye = 0; eye < stars_.size(); ++eye) {
        const game::DesignPoint at = place::kEyeStars[eye];
        stars_[eye] =
            game::addBurst(scene, place::kEyeStarsParticles, game::placeAt(sx, sy, at.x, at.y),
                           static_cast<float>(kStarScale * sy), kStarZ);
    }
}
