#pragma once

// Where the shell's four screens put their nodes: the one table the screens, the image
// generator (tools/assetgen/shell) and the tests read. A node that slides in rests at its
// placement's `at` and starts at its `...From` point. Full-screen backgrounds sit at the
// centre of the visible area, which is the design centre of an unstretched screen.

#include "app/Placement.h"

namespace game::shell {

inline constexpr DesignPoint kCentre{kDesignWidth / 2, kDesignHeight / 2};

// --- the splash ---
inline constexpr Placement kSplashPicture{"SplashScreen.png", kCentre, 1, {}};
inline constexpr Placement kBarFrame{"Splash_Bar_1.png", {384, 200}, 1, {440, 64}};
// The clipping node's stencil: the fill shows only through its opaque pixels.
inline constexpr Placement kBarClip{"Splash_Bar_Clip.png", {384, 202}, 0, {404, 40}};
// The fill at the end of its slide; it starts kBarFillTravel absolute units to the left.
inline constexpr Placement kBarFill{"Splash_Bar_2.png", {384, 198}, 2, {400, 44}};
inline constexpr double kBarFillTravel = 400;

// --- the main menu ---
inline constexpr Placement kMenuBackground{"mainscreen_bg_1.png", kCentre, 0, {}};
// A particle definition rather than an image.
inline constexpr Placement kMenuParticles{"bg.plist", {384, 1000}, 4, {}};
inline constexpr Placement kMenuTitle{"tittle.png", {370, 777}, 3, {}};
inline constexpr DesignPoint kMenuTitleFrom{370, 1200};
// The play button pulses through its two frames.
inline constexpr Placement kPlayButton{"Main_PLAY_%02d.png", {380, 150}, 5, {}};
inline constexpr int kPlayButtonFrames = 2;
inline constexpr DesignPoint kPlayButtonFrom{380, -150};
// The two small buttons keep their absolute places near the bottom corners, squeezed to
// kSmallButtonSqueeze of the height.
inline constexpr Placement kMoreGamesButton{"more_games.png", {50, 70}, 10, {}};
inline constexpr Placement kRateButton{"rate.png", {530, 70}, 10, {}};
inline constexpr double kSmallButtonSqueeze = 0.8;
// The three girls rise from as far below the bottom edge as they rest above it.
inline constexpr Placement kMenuGirls[] = {
    {"girl_1.png", {171, 315}, 1, {}},
    {"girl_2.png", {388, 320}, 2, {}},
    {"girl_3.png", {594, 339}, 1, {}},
};

// --- character selection ---
inline constexpr Placement kCharactersBackground{"choose_character_bg.png", kCentre, 0, {}};
inline constexpr Placement kCharactersParticles{"bg.plist", {384, 1000}, 2, {}};
inline constexpr Placement kCharactersTitle{"Chooose-Your-Character.png", {384, 865}, 0, {}};
// The back button of the character and section screens.
inline constexpr Placement kBackButton{"back.png", {70, 865}, 0, {}};
// Dolly, pinky and sweety, and where each rises from.
inline constexpr Placement kFigures[] = {
    {"dolly.png", {144, 414}, 0, {}},
    {"pinky.png", {405, 393}, 1, {}},
    {"sweety.png", {620, 425}, 0, {}},
};
inline constexpr DesignPoint kFiguresFrom[] = {{144, -424}, {405, -393}, {620, -425}};
// Their name buttons wait below the screen until they bounce up.
inline constexpr Placement kNameButtons[] = {
    {"dolly_btn.png", {158, 503}, 5, {}},
    {"pinky_btn.png", {378, 473}, 5, {}},
    {"sweety_btn.png", {606, 501}, 5, {}},
};
inline constexpr double kNameButtonsFromY = -50;

// --- section selection ---
inline constexpr Placement kSectionsBackground{"levelscreen_bg.png", kCentre, 0, {}};
inline constexpr Placement kSectionsParticles{"bg.plist", {384, 1000}, 0, {}};
// The spa, makeup and dress-up tiles slide in from the left, the right and below.
inline constexpr Placement kSectionTiles[] = {
    {"levelscreen_spasection.png", {193, 658}, 0, {}},
    {"levelscreen_makeupsection.png", {597, 557}, 0, {}},
    {"levelscreen_dressupsection.png", {196, 246}, 0, {}},
};
inline constexpr DesignPoint kSectionTilesFrom[] = {{-200, 658}, {1000, 557}, {196, -200}};

}  // namespace game::shell
