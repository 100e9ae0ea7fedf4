#pragma once

#include <vector>

#include "review/Layout.h"

// The makeup table as the review sheets show it: five moments of play (a girl, her choices,
// the phase and the open tray), composed from the scene's placement table so that a review
// sheet shows the layers where the scene puts them.

namespace assetgen::makeup {

// Named as the review sheet is ("layout_<name>.png").
std::vector<review::NamedLayout> reviewLayouts();

}  // namespace assetgen::makeup
