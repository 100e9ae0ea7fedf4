#pragma once

#include <vector>

#include "particles/ParticleDef.h"

namespace assetgen::particles {

// Every particle definition the game loads.
std::vector<ParticleDef> allDefinitions();

}  // namespace assetgen::particles
