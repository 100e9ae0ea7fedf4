#pragma once

#include <string>
#include <vector>

#include "review/Layout.h"

namespace dressup {

// The wardrobe looks of the review sheets: each girl dressed up in her own hair and eyes,
// and in styles and lenses that must hide them, every layer at its node of the scene's
// placement table, the panel on page 1 (the sheet is "layout_<name>.png").
std::vector<assetgen::review::NamedLayout> wardrobeReviewLayouts();

}  // namespace dressup
