#pragma once

#include <string>
#include <vector>

#include "review/Layout.h"

namespace dressup {

// One wardrobe scene to look at on the review sheets: a girl in chosen makeup and clothes,
// every layer at its node of the scene's placement table, the panel on page 1.
struct ReviewLayout {
    std::string name;  // the sheet is "layout_<name>.png"
    std::vector<assetgen::review::Layer> layers;
};

// The wardrobe looks of the review sheets: each girl dressed up in her own hair and eyes,
// and in styles and lenses that must hide them.
std::vector<ReviewLayout> wardrobeReviewLayouts();

}  // namespace dressup
