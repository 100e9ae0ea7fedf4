#pragma once

// Where the splash picture stands its three girls (pixels of the 768 x 1024 picture, rows
// growing downward): dolly and sweety a step behind pinky, all at one scale.
namespace assetgen::shell {

inline constexpr double kSplashGirlScale = 0.74;
inline constexpr double kSplashGirlX[3] = {196, 384, 572};     // centre of each figure
inline constexpr double kSplashGirlFeet[3] = {762, 784, 762};  // where each stands

}  // namespace assetgen::shell
