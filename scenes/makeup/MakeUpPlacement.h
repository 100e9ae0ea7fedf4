#pragma once

// Where the makeup table puts everything: the one copy of its layout numbers, read by the
// scene's node tables, by the image generator (tools/assetgen/makeup) and by the tests.
// Depends on nothing but app/Placement.h, so the generator can include it standalone.
//
// Positions are design points; sizes are the images' sizes, which are the touch rectangles.
// Numbered families carry a printf pattern ("makeup_hair_thumb_%02d.png").

#include "app/Placement.h"

namespace game::makeup {

// X beyond the right edge of the visible area and Y above its top: a node there is off
// screen and cannot be touched.
inline constexpr double kOffScreenX = 1200;
inline constexpr double kAboveScreenY = 1500;

// ---- the room ----

// Placed at half the visible size; drawn for the design space.
inline constexpr Placement kBackground{
    "makeup_bg.png", {kDesignWidth / 2.0, kDesignHeight / 2.0}, 0, {kDesignWidth, kDesignHeight}};

// ---- the girl and her face layers ----

inline constexpr DesignPoint kGirlAt{393.587366, 430.136383};
inline constexpr DesignSize kGirlSize{560, 860};
inline constexpr int kGirlZ = 2;
// One per character flag, in the order the flags are tested.
inline constexpr Placement kGirls[3] = {
    {"makeup_dolly.png", kGirlAt, kGirlZ, kGirlSize},
    {"makeup_pinky.png", kGirlAt, kGirlZ, kGirlSize},
    {"makeup_sweety.png", kGirlAt, kGirlZ, kGirlSize},
};

// Under the girl: the lenses show where her image is transparent.
inline constexpr Placement kBackEye{"back_eye.png", {386.012695, 549.337683}, 0, {284, 104}};
inline constexpr Placement kEyes{"makeup_eyes_%02d.png", {386.512695, 549.236035}, 0, {256, 96}};
inline constexpr Placement kBaseEyebrow{
    "makeup_eyebrow_01.png", {386.084839, 605.827332}, 9, {290, 92}};
inline constexpr Placement kTeeth{"teeth_MakeUP.png", {390.002869, 395.694458}, 9, {96, 48}};
inline constexpr Placement kBaseLips{"makeup_lips_01.png", {390.003876, 395.694458}, 9, {120, 80}};
inline constexpr Placement kHair{"makeup_hair_%02d.png", {384.997955, 559.921265}, 9, {620, 700}};
inline constexpr Placement kEarrings{
    "makeup_earings_%02d.png", {387.014099, 393.210968}, 9, {460, 216}, false};
// The first tattoo is number 10: there is no "makeup_tatto_01.png".
inline constexpr Placement kTattoo{
    "makeup_tatto_%02d.png", {370.022369, 471.068054}, 9, {300, 84}, false};
inline constexpr int kFirstTattooNumber = 10;

// The overlays of the brush categories: nine images a family, all nine at one point, hidden,
// over the girl. Eyebrows and lips lie under their base sprites.
inline constexpr int kOverlayZ = 2;
inline constexpr Placement kEyeShadowLayers{
    "makeup_eye_shadow_%02d.png", {386.08316, 561.873352}, kOverlayZ, {320, 114}, false};
inline constexpr Placement kEyelinerLayers{
    "makeup_eyeliner_%02d.png", {386.016083, 555.931702}, kOverlayZ, {352, 112}, false};
inline constexpr Placement kEyelashLayers{
    "makeup_eyelash_%02d.png", {386.512695, 561.919678}, kOverlayZ, {340, 140}, false};
inline constexpr Placement kEyebrowLayers{"makeup_eyebrow_%02d.png", kBaseEyebrow.at, kOverlayZ,
                                          kBaseEyebrow.size, false};
inline constexpr Placement kBlushLayers{
    "makeup_blusher_%02d.png", {387.416083, 440.055817}, kOverlayZ, {340, 150}, false};
inline constexpr Placement kLipsLayers{"makeup_lips_%02d.png", kBaseLips.at, kOverlayZ,
                                       kBaseLips.size, false};

// ---- the side desk, its arrows and the trays ----

struct DeskPiece {
    Placement start;  // where it is built: off screen
    DesignPoint in;   // slid in
    DesignPoint out;  // slid out again
};
inline constexpr DeskPiece kSideDesk{{"side panel.png", {kOffScreenX, 531.883484}, 9, {160, 740}},
                                     {695.464355, 522},
                                     {kOffScreenX, 522}};
inline constexpr DeskPiece kUpArrow{{"dressup_up.png", {kOffScreenX, 808}, 10, {96, 92}},
                                    {709.465027, 830.476929},
                                    {kOffScreenX, 808}};
inline constexpr DeskPiece kDownArrow{{"dressup_down.png", {kOffScreenX, 255}, 10, {96, 92}},
                                      {709.465027, 212.491959},
                                      {kOffScreenX, 250}};

// A tray shows one page of three thumbnails in three slots on the desk; the others wait off
// screen to the right, at the height of their place.
inline constexpr double kSlotX = 710;
inline constexpr double kSlotY[3] = {700, 525, 340};
inline constexpr DesignSize kThumbSize{112, 150};
inline constexpr int kThumbZ = 9;
inline constexpr int kRaisedThumbZ = 10;  // earrings and tattoo, over the panel
// Each category's nine thumbnails, built waiting: thumbnail k at (kOffScreenX,
// kSlotY[(k - 1) % 3]); `at` is thumbnail 1's place.
inline constexpr DesignPoint kThumbWaits{kOffScreenX, kSlotY[0]};
inline constexpr Placement kHairThumbs{"makeup_hair_thumb_%02d.png", kThumbWaits, kThumbZ,
                                       kThumbSize};
inline constexpr Placement kLensThumbs{"makeup_eye_thumb_%02d.png", kThumbWaits, kThumbZ,
                                       kThumbSize};
inline constexpr Placement kEyelinerThumbs{"makeup_eyeliner_thumb_%02d.png", kThumbWaits, kThumbZ,
                                           kThumbSize};
inline constexpr Placement kEyeShadowThumbs{"makeup_eyeshadow_thumb_%02d.png", kThumbWaits, kThumbZ,
                                            kThumbSize};
inline constexpr Placement kEyelashThumbs{"makeup_eyelash_thumb_%02d.png", kThumbWaits, kThumbZ,
                                          kThumbSize};
inline constexpr Placement kEyebrowThumbs{"makeup_eyebrow_thumb_%02d.png", kThumbWaits, kThumbZ,
                                          kThumbSize};
inline constexpr Placement kBlushThumbs{"makeup_blusher_thumb_%02d.png", kThumbWaits, kThumbZ,
                                        kThumbSize};
inline constexpr Placement kLipsThumbs{"makeup_lipstik_thumb_%02d.png", kThumbWaits, kThumbZ,
                                       kThumbSize};
inline constexpr Placement kEarringThumbs{"makeup_earings_thumb_%02d.png", kThumbWaits,
                                          kRaisedThumbZ, kThumbSize};
inline constexpr Placement kTattooThumbs{"makeup_tatto_thumb_%02d.png", kThumbWaits, kRaisedThumbZ,
                                         kThumbSize};

// ---- the bottom panel ----

inline constexpr Placement kToolPanel{"spasection_toolpanel.png", {383, 90}, 10, {}};
inline constexpr Placement kNextButton{"next_btn.png", {714, 90}, 1000, {}};
inline constexpr Placement kPrevButton{"prev_btn.png", {55, 90}, 1000, {}};

// A category icon or tool: where it is built and where it rests while its tool set is on
// the panel.
struct PanelPiece {
    Placement start;
    DesignPoint rest;
};
inline constexpr int kToolZ = 10;
inline constexpr PanelPiece kHairIcon{{"makeup_hair-icon.png", {235, 90}, kToolZ, {120, 120}},
                                      {235, 90}};
inline constexpr PanelPiece kLensIcon{{"makeup_eye-icon.png", {525, 130}, kToolZ, {120, 120}},
                                      {525, 130}};
inline constexpr PanelPiece kEyelinerIcon{
    {"makeup_eye-liner1.png", {kOffScreenX, 180}, kToolZ, {90, 110}}, {200, 120}};
inline constexpr PanelPiece kEyelinerTool{
    {"makeup_eye-liner.png", {kOffScreenX, 145}, kToolZ, {90, 150}}, {270, 120}};
inline constexpr PanelPiece kEyeshadowIcon{
    {"makeup_eyeshadow-icon.png", {kOffScreenX, 155}, kToolZ, {98, 110}}, {500, 100}};
inline constexpr PanelPiece kEyeshadowBrush{
    {"makeup_eyeshadow-brush_icon.png", {kOffScreenX, 125}, kToolZ, {90, 150}}, {590, 120}};
inline constexpr PanelPiece kEyelashIcon{
    {"makeup_eyelash-icon.png", {kOffScreenX, 150}, kToolZ, {90, 120}}, {215, 120}};
inline constexpr PanelPiece kEyelashBrush{
    {"makeup_eyelash-brush_icon.png", {kOffScreenX, 134}, kToolZ, {90, 150}}, {295, 115}};
inline constexpr PanelPiece kEyebrowIcon{
    {"makeup_eyeBrow-icon.png", {kOffScreenX, 150}, kToolZ, {90, 110}}, {490, 115}};
inline constexpr PanelPiece kEyebrowBrush{
    {"makeup_eyeBrow-brush_01.png", {kOffScreenX, 115}, kToolZ, {90, 150}}, {560, 115}};
inline constexpr PanelPiece kBlushIcon{
    {"makeup_blusher-icon..png", {kOffScreenX, 75}, kToolZ, {98, 110}}, {227, 90}};
inline constexpr PanelPiece kBlushBrush{
    {"makeup_blusher-brush_icone.png", {kOffScreenX, 135}, kToolZ, {90, 150}}, {310, 100}};
inline constexpr PanelPiece kLipsIcon{
    {"makeup_lips-icon.png", {kOffScreenX, 145}, kToolZ, {96, 140}}, {545, 125}};
inline constexpr PanelPiece kEarringIcon{
    {"makeup_earring-icon.png", {kOffScreenX, 120}, kToolZ, {120, 120}}, {384, 120}};
// Rests above the visible area in every phase: the tattoo is never opened by touch.
inline constexpr PanelPiece kTattooIcon{
    {"makeup_tattoo-icon.png", {kOffScreenX, kAboveScreenY}, kToolZ, {110, 110}},
    {500, kAboveScreenY}};

// ---- effects ----

// The star bursts at the two eyes after a lens or tattoo choice.
inline constexpr const char* kEyeStarsParticles = "star_earring.plist";  // names its texture
inline constexpr DesignPoint kEyeStars[2] = {{296.199249, 547.87677}, {468.883087, 547.87677}};

}  // namespace game::makeup
