#pragma once

#include "common/Output.h"

namespace assetgen::particles {

// The images of one particle each, white so that the emitter's colours tint them.
inline constexpr const char* kStarTexture = "particle_star.png";
inline constexpr const char* kSparkleTexture = "particle_sparkle.png";
inline constexpr const char* kSoftTexture = "particle_soft.png";
inline constexpr const char* kDropTexture = "particle_drop.png";
// Bold shapes with a dark rim: the rim shows on pale clothes, the bright fill on dark ones, so
// a wardrobe sparkle stands out on whatever she wears.
inline constexpr const char* kBoldStarTexture = "particle_star_bold.png";
inline constexpr const char* kBoldHeartTexture = "particle_heart_bold.png";

void writeTextures(const Output& out);

}  // namespace assetgen::particles
