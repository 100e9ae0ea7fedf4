#pragma once

#include <string>

#include "particles/ParticleDef.h"

namespace assetgen::particles {

// The property-list text of one definition (every key written, fixed number format).
std::string toPlist(const ParticleDef& def);

}  // namespace assetgen::particles
