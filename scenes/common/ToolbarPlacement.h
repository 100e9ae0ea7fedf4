#pragma once

// Where the play scenes' toolbars put their buttons: the one source of the toolbar's images
// and positions. The toolbar layouts (ToolbarLayout.cpp) and the image generator's review
// composites (tools/assetgen) both read them from here.
//
// A button's `at` is its menu-relative design position when the column is unfolded (the
// settings button's only place); the menu sits at the centre of the visible area, over
// everything the scene shows. The generator sizes the buttons' images to what it draws.

#include "app/Placement.h"

namespace game::toolbar {

inline constexpr int kMenuZ = 1000;
// The menu's place on a 3:4 screen, where the visible area is the design space.
inline constexpr DesignPoint kMenuAt{kDesignWidth / 2.0, kDesignHeight / 2.0};

inline constexpr const char* kSoundOnImage = "music_on.png";
inline constexpr const char* kSoundOffImage = "music_off.png";

// ---- the wardrobe's ----

inline constexpr Placement kDressUpSettings{"setting.png", {-309, 319}, kMenuZ, {}};
inline constexpr Placement kDressUpHome{"home.png", {-310, 225}, kMenuZ, {}};
inline constexpr Placement kDressUpSound{kSoundOnImage, {-310, 135}, kMenuZ, {}};
inline constexpr Placement kDressUpRestart{"Refresh.png", {-310, 40}, kMenuZ, {}};
inline constexpr Placement kDressUpCamera{"camera.png", {-310, -45}, kMenuZ, {}};
inline constexpr DesignPoint kDressUpFolded{-310, 315};

// ---- the makeup table's ----

inline constexpr Placement kMakeUpSettings{"setting.png", {-310, 319}, kMenuZ, {}};
inline constexpr Placement kMakeUpHome{"home.png", {-310, 195}, kMenuZ, {}};
inline constexpr Placement kMakeUpSound{kSoundOnImage, {-310, 75}, kMenuZ, {}};
inline constexpr Placement kMakeUpRestart{"Refresh.png", {-310, -45}, kMenuZ, {}};
inline constexpr Placement kMakeUpPrevious{"back.png", {-310, -165}, kMenuZ, {}};
inline constexpr Placement kMakeUpNext{"next.png", {-310, -285}, kMenuZ, {}};
inline constexpr DesignPoint kMakeUpFolded{-310, 315};

// ---- the spa's ----

inline constexpr Placement kSpaSettings{"setting.png", {-309, 304}, kMenuZ, {}};
inline constexpr Placement kSpaHome{"home.png", {-310, 180}, kMenuZ, {}};
inline constexpr Placement kSpaSound{kSoundOnImage, {-310, 60}, kMenuZ, {}};
inline constexpr Placement kSpaRestart{"Refresh.png", {-310, -60}, kMenuZ, {}};
inline constexpr Placement kSpaNext{"next.png", {-310, -180}, kMenuZ, {}};
inline constexpr DesignPoint kSpaFolded{-310, 300};

}  // namespace game::toolbar
