#pragma once

// Where the wardrobe puts things, in design units: the one source of its layout numbers.
// The scene's node tables, the image generator (tools/assetgen/dressup draws every layer
// around these points), its review sheets and the tests all read them from here.
//
// Face layers and clothes name their numbered family ("dressup_hair_%02d.png"); each is built
// with its first image.

#include "app/Placement.h"

namespace wardrobe {

using game::DesignPoint;
using game::Placement;

// The backdrop: at the centre of the visible area (the design centre on a 3:4 screen).
inline constexpr Placement kBackground{
    "dressup_bg.png", {game::kDesignWidth / 2.0, game::kDesignHeight / 2.0}, 0, {}};

// The girl, whose images are the chosen girl's ("dressup_dolly.png", "dressup_dolly_on_hand.png").
inline constexpr DesignPoint kGirlAt{356.045471, 452.098389};
inline constexpr Placement kGirl{"dressup_%s.png", kGirlAt, 2, {}};
inline constexpr Placement kGirlOnHand{"dressup_%s_on_hand.png", kGirlAt, 3, {}};
inline constexpr Placement kBackEye{"dressup_eyeback.png", kGirlAt, 2, {}};

// Her face, one layer per makeup choice.
inline constexpr Placement kEyes{"dressup_eyes_%02d.png", {335.079926, 812.506409}, 2, {}};
inline constexpr Placement kEyeshadow{
    "dressup_eyeshad_%02d.png", {335.079926, 815.501465}, 2, {}, false};
inline constexpr Placement kEyelash{"dressup_eyelash_%02d.png", kEyeshadow.at, 2, {}, false};
inline constexpr Placement kLips{"dressup_lips_%02d.png", {336.078308, 771.573669}, 2, {}};
inline constexpr Placement kEyebrow{"dressup_eyebro_%02d.png", {335.079926, 829.478577}, 2, {}};
inline constexpr Placement kHair{"dressup_hair_%02d.png", {331.086487, 773.570374}, 9, {}};
inline constexpr Placement kEarrings{"dressup_earings_%02d.png", {335.079926, 772.572021}, 10, {}};
inline constexpr Placement kBlush{
    "dressup_bluser_%02d.png", {334.081573, 782.555603}, 7, {}, false};

// Her clothes: top over bottom when she comes in, nothing else yet.
inline constexpr Placement kStocks{
    "dressup_stocks_%02d.png", {399.973328, 231.460785}, 3, {}, false};
inline constexpr Placement kDress{"dressup_dress_%02d.png", {348.553711, 391.19516}, 7, {}, false};
inline constexpr Placement kCoat{"dressup_coat_%02d.png", {321.102905, 570.903259}, 8, {}, false};
inline constexpr Placement kTop{"dressup_top_%02d.png", {312.117676, 634.79834}, 7, {}};
inline constexpr Placement kBottom{"dressup_bottom_%02d.png", {336.078308, 359.250885}, 5, {}};
inline constexpr Placement kShoes{"dressup_shoes_%02d.png", {396.978241, 157.582153}, 4, {}, false};
inline constexpr Placement kGloves{
    "dressup_gloves_%02d.png", {345.063538, 602.85083}, 3, {}, false};
// The bracelet shares the earrings' node.
inline constexpr Placement kBracelet{"dressup_baslet_%02d.png", kEarrings.at, 8, {}, false};
inline constexpr Placement kBag{"dressup_bag_%02d.png", {489.825775, 701.688416}, 8, {}, false};

// The side panel and its arrows, sized for a child's finger.
inline constexpr Placement kSidePanel{"dressup_side_panel.png", {671, 465}, 0, {204, 808}};
inline constexpr Placement kDownArrow{"down.png", {695, 110}, 0, {100, 96}};
inline constexpr Placement kUpArrow{"up.png", {695, 820}, 0, {100, 96}};

// The panel's five slots of a page, top first: the page on show stands there, page 2 waits
// below the screen at the negated heights and page 1 leaves downwards the same way; page 2
// leaves upwards to kAboveScreenY.
inline constexpr float kSlotX = 700;
inline constexpr float kSlotY[] = {710, 587, 464, 342, 220};
inline constexpr int kSlotsPerPage = static_cast<int>(sizeof kSlotY / sizeof kSlotY[0]);
inline constexpr float kAboveScreenY = 1500;
inline constexpr int kButtonZ = 50;

// The category buttons of each page, top slot first.
inline constexpr const char* kPage1Buttons[] = {
    "dressup_hairstyles_btn.png", "dressup_dress_btn.png", "gloves_btn.png", "bag_btn.png",
    "dressup_Braclate_btn.png",
};
inline constexpr const char* kPage2Buttons[] = {
    "dressup_top_btn.png",      "dressup_bottom_btn.png", "coat_btn.png",
    "dressup_necklace_btn.png", "dressup_shoes_btn.png",
};
static_assert(sizeof kPage1Buttons / sizeof kPage1Buttons[0] == kSlotsPerPage);
static_assert(sizeof kPage2Buttons / sizeof kPage2Buttons[0] == kSlotsPerPage);

// The definitions of the sparkles of the item changes: the hair's, and every other item's.
// Each names its own texture, which the image list takes from it.
inline constexpr const char* kHairSparkles = "Hair_partical.plist";
inline constexpr const char* kItemSparkles = "star_blue.plist";
inline constexpr const char* kSparkleDefinitions[] = {kHairSparkles, kItemSparkles};

// Where the sparkles of the item changes burst.
inline constexpr DesignPoint kHairBurstAt{374.016083, 884.388245};
inline constexpr DesignPoint kDressBurstAt{336.078308, 573.898682};
inline constexpr DesignPoint kBottomBurstAt{348.058624, 452.098389};
inline constexpr DesignPoint kCoatBurstAt{342.068451, 611.835999};
inline constexpr DesignPoint kShoeBurstsAt[] = {{323.099609, 86.698555}, {509.792969, 72.721519}};
inline constexpr DesignPoint kGloveBurstsAt[] = {{464.866791, 683.718018},
                                                 {262.199646, 543.947571}};
inline constexpr DesignPoint kEarringBurstsAt[] = {{296.14389, 772.572021},
                                                   {377.011047, 772.572021}};
inline constexpr int kBurstZ = 100;

}  // namespace wardrobe
