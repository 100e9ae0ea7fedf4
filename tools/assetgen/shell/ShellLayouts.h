#pragma once

#include <vector>

#include "review/Layout.h"

namespace assetgen::shell {

// The review's composites of the shell's screens, made from screens/ShellPlacement.h.
std::vector<review::NamedLayout> shellLayouts();

}  // namespace assetgen::shell
