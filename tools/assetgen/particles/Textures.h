#pragma once

#include "common/Output.h"

namespace assetgen::particles {

// The images of one particle each, white so that the emitter's colours tint them.
inline constexpr const char* kStarTexture = "particle_star.png";
inline constexpr const char* kSparkleTexture = "particle_sparkle.png";
inline constexpr const char* kSoftTexture = "particle_soft.png";
inline constexpr const char* kDropTexture = "particle_drop.png";

void writeTextures(const Output& out);

}  // namespace assetgen::particles
