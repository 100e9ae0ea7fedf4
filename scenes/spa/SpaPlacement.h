#pragma once

// Where the spa puts things: every node's image, design position, z and image size, the
// panel places of the six pages, where tools wait off screen, and where the held tools sit
// from the finger. The scene's node tables, the image generator and the tests all read
// these; a number of the spa's layout stands here and nowhere else.
//
// Positions are design points, placed at (sx * x, sy * y) unless a comment says *raw*
// (used unscaled: far-off parking places). A node's `at` is where the scene builds it;
// tools of later pages are built waiting to the right and come onto the panel at their
// page's places below.

#include "app/Placement.h"

namespace game::spa {

// ---- stacking order ----

inline constexpr int kFaceZ = 0;    // background, girl, masks: under the canvas
inline constexpr int kCanvasZ = 3;  // the copy of the clean face the brush erases
inline constexpr int kSpotZ = 9;    // pimples and water drops, over the canvas
inline constexpr int kToolZ = 10;   // the panel and its tools
inline constexpr int kProbeZ = -1;  // behind the background: never seen
inline constexpr int kWatchZ = 20;
inline constexpr int kSteamZ = 50;
inline constexpr int kBurstZ = 100;    // reward effects
inline constexpr int kDraggedZ = 500;  // a tool once it has been picked
inline constexpr int kShowerHeadZ = 550;
inline constexpr int kWaterZ = 551;
inline constexpr int kButtonZ = 1000;

// ---- particle effects ----

// The definitions of the spa's emitters: the shower water, the steam and the reward effects.
// Each names its own texture, which the image list takes from it.
inline constexpr const char* kWaterParticles = "water_Shower.plist";
inline constexpr const char* kSteamParticles = "Smoke.plist";
inline constexpr const char* kCleanFaceParticles = "Clean_Face.plist";
inline constexpr const char* kCleanStarsParticles = "Clean Stars.plist";
inline constexpr const char* kWhiteStarsParticles = "White Stars.plist";
inline constexpr const char* kParticleDefinitions[] = {
    kWaterParticles,      kSteamParticles,      kCleanFaceParticles,
    kCleanStarsParticles, kWhiteStarsParticles,
};

// ---- the face and its layers ----

inline constexpr Placement kBackground{
    "spasection_bg.png", {384, 512}, kFaceZ, {kDesignWidth, kDesignHeight}};
// By character, in the order dolly, pinky, sweety.
inline constexpr DesignPoint kGirlAt{396.048981, 345.367676};
inline constexpr DesignSize kGirlSize{636, 692};
inline constexpr Placement kGirls[3] = {
    {"spa_dolly.png", kGirlAt, kFaceZ, kGirlSize},
    {"spa_pinky.png", kGirlAt, kFaceZ, kGirlSize},
    {"spa_sweety.png", kGirlAt, kFaceZ, kGirlSize},
};
inline constexpr DesignPoint kClosedEyesAt{385.999573, 540.549158};
inline constexpr DesignSize kClosedEyesSize{284, 84};
inline constexpr Placement kClosedEyes[3] = {
    {"spasection_close-eyes_dolly.png", kClosedEyesAt, 6, kClosedEyesSize, false},
    {"spasection_close-eyes_pinky.png", kClosedEyesAt, 6, kClosedEyesSize, false},
    {"spasection_close-eyes_sweety.png", kClosedEyesAt, 6, kClosedEyesSize, false},
};
inline constexpr Placement kLips{"spasection_lips.png", {392.050659, 401.127899}, 5, {90, 48}};
inline constexpr Placement kHeadTowel{
    "spasection_head towel.png", {388.978241, 690.791748}, 9, {460, 406}};
inline constexpr Placement kEyes{"spasection_eyes_041.png", {391.024902, 538.85437}, 5, {252, 80}};
inline constexpr Placement kDirtyFace{
    "spasection_dirty-face.png", {389.997467, 499.032501}, 9, {320, 364}};
inline constexpr Placement kEyebrow{"spasection_eyebrow.png", {379.08316, 581.80835}, 8, {284, 48}};

inline constexpr DesignSize kHairSize{24, 36};
inline constexpr Placement kStrayHairs[8] = {
    {"cut_1.png", {344.178986, 587.859863}, kToolZ, kHairSize},
    {"cut_3.png", {324.187408, 581.80835}, kToolZ, kHairSize},
    {"cut_1.png", {301.170105, 608.823975}, kToolZ, kHairSize},
    {"cut_3.png", {277.2883, 586.779236}, kToolZ, kHairSize},
    {"cut_4.png", {434.951447, 571.866638}, kToolZ, kHairSize},
    {"cut_1.png", {441.00296, 598.882202}, kToolZ, kHairSize},
    {"cut_4.png", {488.874634, 602.772461}, kToolZ, kHairSize},
    {"cut_1.png", {469.855621, 588.940491}, kToolZ, kHairSize},
};

// pimples[0] keeps the origin, under the panel's layer.
inline constexpr DesignSize kPimpleSize{26, 26};
inline constexpr Placement kPimples[10] = {
    {"spasection_pimple.png", {0, 0}, kSpotZ, kPimpleSize},
    {"spasection_pimple.png", {401.019836, 571.002136}, kSpotZ, kPimpleSize},
    {"spasection_pimple.png", {441.00296, 607.743347}, kSpotZ, kPimpleSize},
    {"spasection_pimple.png", {353.148163, 605.798218}, kSpotZ, kPimpleSize},
    {"spasection_pimple.png", {293.173492, 460.994507}, kSpotZ, kPimpleSize},
    {"spasection_pimple.png", {327.105103, 387.295898}, kSpotZ, kPimpleSize},
    {"spasection_pimple.png", {396.048981, 355.309418}, kSpotZ, kPimpleSize},
    {"spasection_pimple.png", {466.937958, 396.157043}, kSpotZ, kPimpleSize},
    {"spasection_pimple.png", {488.874634, 462.075134}, kSpotZ, kPimpleSize},
    {"spasection_pimple.png", {391.078094, 497.087372}, kSpotZ, kPimpleSize},
};

// Showers wet drops 0 to 9, towels dry 0 to 11; waterDrops[12] keeps the origin.
inline constexpr DesignSize kDropSize{24, 32};
inline constexpr Placement kWaterDrops[13] = {
    {"water.png", {399.074707, 612.930359}, kSpotZ, kDropSize},
    {"water.png", {374.112274, 559.979736}, kSpotZ, kDropSize},
    {"water.png", {392.050659, 521.077271}, kSpotZ, kDropSize},
    {"water.png", {295.226685, 487.14563}, kSpotZ, kDropSize},
    {"water.png", {441.975525, 476.987762}, kSpotZ, kDropSize},
    {"water.png", {310.139313, 423.172638}, kSpotZ, kDropSize},
    {"water.png", {366.115662, 368.276917}, kSpotZ, kDropSize},
    {"water.png", {433.978882, 379.299286}, kSpotZ, kDropSize},
    {"water.png", {482.82312, 427.062897}, kSpotZ, kDropSize},
    {"water.png", {497.843811, 494.061615}, kSpotZ, kDropSize},
    {"water.png", {395.076416, 459.049377}, kSpotZ, kDropSize},
    {"water.png", {350.122406, 476.12326}, kSpotZ, kDropSize},
    {"water.png", {0, 0}, kSpotZ, kDropSize},
};

// ---- treatment masks, brush and canvas ----

// The treatment zone: the whole face.
inline constexpr DesignSize kMaskSize{336, 384};
inline constexpr Placement kSoapMask{
    "spasection_shop_mask.png", {393.979919, 506.008209}, kFaceZ, kMaskSize, false};
inline constexpr DesignPoint kLotionMaskAt{395.984833, 507.003296};
inline constexpr Placement kLotionMasks[3] = {
    {"spasection_lotion_mask.png", kLotionMaskAt, kFaceZ, kMaskSize, false},
    {"spasection_lostion-2_mask.png", kLotionMaskAt, kFaceZ, kMaskSize, false},
    {"spasection_lotion-3_mask.png", kLotionMaskAt, kFaceZ, kMaskSize, false},
};
// Raw: far off until its first stamp.
inline constexpr Placement kBrush{"dott_sprite.png", {100000, 100000}, kProbeZ, {56, 56}};
// The canvas covers the screen: it is placed where the background is.
inline constexpr DesignPoint kCanvasAt = kBackground.at;

// ---- the panel and its page buttons ----

inline constexpr Placement kToolPanel{
    "spasection_toolpanel.png", {383, 82.705139}, kToolZ, {772, 172}};
inline constexpr Placement kNextButton{"next_btn.png", {714, 235}, kButtonZ, {96, 96}};
inline constexpr Placement kPrevButton{"prev_btn.png", {55, 235}, kButtonZ, {96, 96}};

// ---- where tools wait off screen ----

inline constexpr double kWaitingX = 1524;     // to the right, where later pages are built
inline constexpr double kWaitingFarX = 1536;  // pages 4 and 5 leave a little further right
inline constexpr double kParkedLeftX = -500;  // a page that goes out to the left
inline constexpr double kMaskParkedRightX = 1385;
// Both coordinates: the showers' water (raw) and the used towels while not held.
inline constexpr double kOffScreen = 2000;
inline constexpr double kLandedParked = 10000;  // raw, both coordinates: probes, landed cucumbers

// ---- washing pages 1 to 4 (index page - 1) ----

inline constexpr Placement kSoapDish{"shop_tray.png", {135, 110}, kToolZ, {270, 124}};
inline constexpr Placement kSoap{"soap.png", {202, 110}, kToolZ, {110, 90}};
inline constexpr DesignSize kShowerSize{150, 120};
inline constexpr Placement kShowers[4] = {
    {"spasection_shower.png", {380, 110}, kToolZ, kShowerSize},
    {"spasection_shower.png", {kWaitingX, 90}, kToolZ, kShowerSize},
    {"spasection_shower.png", {kWaitingX, 90}, kToolZ, kShowerSize},
    {"spasection_shower.png", {kWaitingX, 90}, kToolZ, kShowerSize},
};
// The one shower head that follows the finger for all four showers.
inline constexpr Placement kShowerHead{
    "spasection_shower_back.png", {380, 90}, kToolZ, {140, 140}, false};
inline constexpr DesignSize kTowelSize{160, 110};
inline constexpr Placement kTowels[4] = {
    {"spasection_towel.png", {595, 80}, kToolZ, kTowelSize},
    {"spasection_towel.png", {kWaitingX, 80}, kToolZ, kTowelSize},
    {"spasection_towel.png", {kWaitingX, 80}, kToolZ, kTowelSize},
    {"spasection_towel.png", {kWaitingX, 80}, kToolZ, kTowelSize},
};
// The towel under the finger while it dries; off screen otherwise.
inline constexpr Placement kUsedTowel{
    "spasection_towel-1.png", {kOffScreen, kOffScreen}, kToolZ, {150, 150}};

// Lotion k (1 to 3) is the lotion of page k + 1.
inline constexpr DesignSize kLotionSize{100, 140};
inline constexpr Placement kLotionBottles[3] = {
    {"spasection_lotion.png", {kWaitingX, 100}, kToolZ, kLotionSize},
    {"spasection_lotion-2.png", {kWaitingX, 100}, kToolZ, kLotionSize},
    {"spasection_lotion_3.png", {kWaitingX, 100}, kToolZ, kLotionSize},
};
inline constexpr Placement kLotionAppliers[3] = {
    {"spasection_lotion_aaply.png", {kWaitingX, 100.714226}, kToolZ, kLotionSize},
    {"spasection_lotion-2_applier.png", {kWaitingX, 100.714226}, kToolZ, kLotionSize},
    {"spasection_lotion-3_applier.png", {kWaitingX, 100.714226}, kToolZ, kLotionSize},
};

// Where a washing page's tools stand while it is shown; the masks' places are their `at`.
inline constexpr DesignPoint kLotionBottleOnPanel{155.375259, kLotionBottles[0].at.y};
inline constexpr DesignPoint kLotionApplierOnPanel{225.235107, kLotionAppliers[0].at.y};
inline constexpr DesignPoint kShowerOnPanel{375, kShowers[0].at.y};
inline constexpr DesignPoint kTowelOnPanel = kTowels[0].at;

// Where the held washing tools sit from the finger (scaled offsets).
inline constexpr DesignPoint kShowerHeadFromFinger{-40, 45};
inline constexpr DesignPoint kWaterFromFinger{-70, 78};
inline constexpr DesignPoint kSoapStampFromFinger{0, 50};
inline constexpr DesignPoint kLotionStampFromFinger{-20, 50};
// Released towels slide down to these heights (page 1, then the others).
inline constexpr double kFirstTowelAwayY = -1000;
inline constexpr double kTowelAwayY = -600;

// ---- care pages 5 and 6 ----

inline constexpr Placement kTweezers{
    "spasection_twizzer_open.png", {kWaitingX, 80}, kToolZ, {200, 90}};
inline constexpr Placement kTweezersClosed{"spasection_twizzer_close.png", {}, kToolZ, {200, 90}};
inline constexpr Placement kPimpleRemover{
    "pimple_remover_on_desk.png", {kWaitingX, 80}, kToolZ, {210, 76}};
inline constexpr double kPimpleRemoverScale = 1.2;  // times (sx, sy)
inline constexpr Placement kCucumberTray{"cuke_tray.png", {kWaitingX, 70}, kToolZ, {270, 90}};
inline constexpr Placement kCucumbers[2] = {
    {"spa_cuke.png", {kWaitingX, 70}, kToolZ, {94, 94}},
    {"spa_cuke.png", {kWaitingX, 70}, kToolZ, {94, 94}},
};
inline constexpr Placement kSteamer{"steamer.png", {kWaitingX, 130}, kToolZ, {150, 150}};
inline constexpr DesignPoint kSteamAt{562.681274, 250};  // kSteamParticles, at kSteamZ
// The slices on the eyes, and the probes they must meet to land there.
inline constexpr Placement kCucumberSlices[2] = {
    {"cukeTake.png", {312.135925, 527.993225}, kToolZ, {116, 116}, false},
    {"cukeTake.png", {465.85733, 527.993225}, kToolZ, {116, 116}, false},
};
inline constexpr Placement kEyeTargets[2] = {
    {"pimple_dott_2.png", {318.135925, kCucumberSlices[0].at.y}, kProbeZ, {24, 24}},
    {"pimple_dott_2.png", kCucumberSlices[1].at, kProbeZ, {24, 24}},
};
// Raw: the probes the tweezers and the remover carry, far off until held.
inline constexpr Placement kRemoverTip{
    "pimple_dott.png", {kLandedParked, kLandedParked}, kProbeZ, {16, 16}};
inline constexpr double kRemoverTipScale = 0.8;
inline constexpr Placement kTweezersTip{
    "pimple_dott.png", {kLandedParked, kLandedParked}, kProbeZ, {16, 16}};
inline constexpr Placement kWatchFace{"watch.png", {665, 755}, kWatchZ, {150, 160}, false};
// The hand turns about the middle of its lower edge.
inline constexpr Placement kWatchHand{"watch1.png", {667, 752}, kWatchZ, {14, 56}, false};
inline constexpr DesignPoint kWatchHandAnchor{0.5, 0};

// Where care tools stand while their page is shown, and go back to when released.
inline constexpr DesignPoint kTweezersOnPanel{230, kTweezers.at.y};
inline constexpr DesignPoint kRemoverOnPanel{570, kPimpleRemover.at.y};
inline constexpr DesignPoint kTrayOnPanel{230, 90};
inline constexpr DesignPoint kCucumbersOnPanel[2] = {{180, 105}, {280, 105}};
inline constexpr DesignPoint kSteamerOnPanel{565, 145};

// Where the held care tools and their probes sit from the finger (scaled offsets).
inline constexpr DesignPoint kTweezersFromFinger{-60, 15};
inline constexpr DesignPoint kTweezersTipFromFinger{-140, 35};
inline constexpr DesignPoint kRemoverFromFinger{-30, -27};
inline constexpr DesignPoint kRemoverTipFromFinger{-120, 40};
inline constexpr DesignPoint kSteamFromFinger{0, 130};

// A plucked hair flies off to this raw point; slices fall off the eyes to this height.
inline constexpr DesignPoint kHairFlightTo{200, -500};
inline constexpr double kSliceFallY = -600;
// After the clock the cucumbers wait below the screen: at these points, less a raw drop.
inline constexpr DesignPoint kCucumbersAfterClock[2] = {{215, 100}, {245, 80}};
inline constexpr double kAfterClockRawDrop = 1000;

// ---- reward effects ----

inline constexpr DesignPoint kCleanFaceAt{384, 550};
inline constexpr DesignPoint kStarsAt{384, 490};  // clean stars and white stars

}  // namespace game::spa
