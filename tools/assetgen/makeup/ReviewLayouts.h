#pragma once

#include <string>
#include <vector>

#include "review/Layout.h"

// The makeup table as the review sheets show it: five moments of play (a girl, her choices,
// the phase and the open tray), composed from the scene's placement table so that a review
// sheet shows the layers where the scene puts them.

namespace assetgen::makeup {

struct ReviewLayout {
    std::string name;  // the sheet is "layout_<name>.png"
    std::vector<review::Layer> layers;
};

std::vector<ReviewLayout> reviewLayouts();
// The layout of that name; empty when there is none.
std::vector<review::Layer> reviewLayout(const std::string& name);

}  // namespace assetgen::makeup
