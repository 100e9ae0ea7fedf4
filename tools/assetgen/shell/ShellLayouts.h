#pragma once

#include <vector>

#include "review/Layout.h"

namespace assetgen::shell {

// The review's composites of the shell's screens, made from screens/ShellPlacement.h, and of
// the play scenes' toolbars over them, from scenes/common/ToolbarPlacement.h.
std::vector<review::NamedLayout> shellLayouts();

}  // namespace assetgen::shell
