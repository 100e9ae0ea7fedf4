#pragma once

#include "common/Output.h"

namespace assetgen::shell {

// The web page's icons (not game resources): the installed app's 192 and 512 px icons, the
// phone's 180 px home-screen icon and the browser tab's 32 px favicon. Each is a full square
// (launchers cut their own shape) with dolly's head and shoulders from the menu's art.
void writeAppIcons(const Output& out);

}  // namespace assetgen::shell
