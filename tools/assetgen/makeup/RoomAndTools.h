#pragma once

#include "common/Output.h"

// The makeup room, the side desk, the tray arrows and every tool and icon of the panel.

namespace assetgen::makeup {

void writeRoomAndTools(const Output& out);

}  // namespace assetgen::makeup
