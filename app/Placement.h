#pragma once

// Where the game puts things: the design space and the form of a scene's placement table.
//
// Each scene (and the shell's screens) keeps its placements in one header of constexpr
// `Placement`s that depends on nothing but this one, so that the scene's node tables, the
// image generator (tools/assetgen) and the tests all read the same numbers:
//
//     // scenes/spa/SpaPlacement.h
//     inline constexpr game::Placement kShower{"spasection_shower.png", {380, 110}, 10,
//                                              {150, 260}};
//
// A number of the layout is typed there and nowhere else; a test or a generator that needs
// the wardrobe girl's position reads `kGirl.at`, not a copy of it.

namespace game {

// The design space every layout number of the game is given in: portrait, origin bottom
// left, y up. The view scales it to the visible area with the fixed-height policy.
inline constexpr int kDesignWidth = 768;
inline constexpr int kDesignHeight = 1024;

// A point of the design space.
struct DesignPoint {
    double x = 0;
    double y = 0;
};

// The size of a node's image in design units, which is also its touch rectangle; {0, 0}
// where the generator sizes the image to what it draws.
struct DesignSize {
    int width = 0;
    int height = 0;
};

// One node of a scene: its image (or a printf pattern for a numbered family, such as
// "makeup_hair_%02d.png"), where its anchor sits, its stacking order, its image's size and
// whether it starts shown.
struct Placement {
    const char* image = nullptr;
    DesignPoint at;
    int z = 0;
    DesignSize size;
    bool shown = true;
};

}  // namespace game
