#pragma once

#include <vector>

#include "review/Layout.h"

namespace assetgen::spa {

// The spa's review layouts: six moments of a session (each girl on two pages), composed
// from the scene's placement table as the scene would show them.
std::vector<review::NamedLayout> spaLayouts();

}  // namespace assetgen::spa
