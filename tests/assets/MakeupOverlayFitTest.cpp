// Each face layer of the makeup table is drawn where it belongs on her face and cropped to an
// image centred on its node. The face is symmetric about one vertical line, and so is every
// layer drawn on both sides of it: its node lies on that line, within a few units, so its
// drawing sits in the middle of its image. A node moved sideways off the face it dresses
// leaves a wide clear strip on one side of its image and cuts the drawing on the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "assets/Placement.h"
#include "scenes/makeup/MakeUpPlacement.h"

namespace assets_test {
namespace {

namespace place = game::makeup;

constexpr int kInk = 32;            // drawn, more than an antialiased fringe
constexpr double kOffCentre = 5.0;  // the lips and teeth sit 4 units right of the middle

// The widest columns on the left and the right of the images of a family in which nothing is
// drawn in any of them; false if an image is missing or nothing is drawn at all.
struct ClearSides {
    int left = 1 << 20, right = 1 << 20;
};

bool clearSides(const game::Placement& family, int variants, ClearSides& sides) {
    bool drawn = false;
    for (int k = 1; k <= variants; ++k) {
        char file[64];
        std::snprintf(file, sizeof file, family.image, k);
        const Picture* picture = pictureOf(file);
        if (picture == nullptr) {
            ADD_FAILURE() << "missing " << file;
            return false;
        }
        for (int y = 0; y < picture->height; ++y) {
            for (int x = 0; x < picture->width; ++x) {
                if (picture->alphaAt(x, y) < kInk) continue;
                drawn = true;
                sides.left = std::min(sides.left, x);
                sides.right = std::min(sides.right, picture->width - 1 - x);
            }
        }
    }
    return drawn;
}

struct Layer {
    const game::Placement* placement;
    int variants;  // 1: a single image
};

TEST(MakeupOverlayFit, LayersDrawnOnBothSidesOfTheFaceSitInTheMiddleOfTheirImages) {
    const Layer layers[] = {
        {&place::kBackEye, 1},        {&place::kEyes, 9},          {&place::kEyeShadowLayers, 9},
        {&place::kEyelinerLayers, 9}, {&place::kEyelashLayers, 9}, {&place::kEyebrowLayers, 9},
        {&place::kBlushLayers, 9},    {&place::kLipsLayers, 9},    {&place::kTeeth, 1},
        {&place::kHair, 9},           {&place::kEarrings, 9},
    };
    for (const Layer& layer : layers) {
        ClearSides sides;
        if (!clearSides(*layer.placement, layer.variants, sides)) {
            ADD_FAILURE() << layer.placement->image << " draws nothing";
            continue;
        }
        // The drawing's middle lies (left - right) / 2 units right of the node.
        const double offCentre = (sides.left - sides.right) / 2.0;
        EXPECT_LE(std::abs(offCentre), kOffCentre)
            << layer.placement->image << " at x " << layer.placement->at.x << ": its drawing's "
            << "middle lies " << offCentre
            << " units to the right of it (clear columns: " << sides.left << " left, "
            << sides.right << " right)";
    }
}

}  // namespace
}  // namespace assets_test
