// The ten makeup categories, in `itemStep` order: what opens each from the panel, its tray,
// and what a choice changes on the girl.
#include "app/SharedState.h"
#include "scenes/makeup/MakeUpTables.h"

namespace place = game::makeup;

namespace makeup {
namespace {

using Category = MakeUpScene::Category;
using makeup::Layer;
using makeup::Tool;

// Waiting heights of thumbnails 1, 4, 7 after a send-away.
constexpr double kHighSendAway = 720;
constexpr double kLowSendAway = 700;
// Where thumbnail 9 waits on pages 1 and 2: at its place's height, except the lipstick's.
constexpr double kThumb9Waits = place::kSlotY[2];
constexpr double kLipstickThumb9Waits = 450;

constexpr std::array<game::DesignPoint, 2> kNoHop = {};

// The brush categories, 3 to 8 (by `activeTool`, 1 to 6). The eyeliner alone writes its
// shared value at every touch; the eye-shadow brush alone settles back by scale.
// clang-format off
const Category::Brush kBrushes[6] = {
    {&place::kEyelinerLayers, std::nullopt, true, Tool::EyelinerTool, false},
    {&place::kEyeShadowLayers, std::nullopt, false, Tool::EyeshadowBrush, true},
    {&place::kEyelashLayers, std::nullopt, false, Tool::EyelashBrush, false},
    {&place::kEyebrowLayers, Layer::BaseEyebrow, false, Tool::EyebrowBrush, false},
    {&place::kBlushLayers, std::nullopt, false, Tool::BlushBrush, false},
    {&place::kLipsLayers, Layer::BaseLips, false, Tool::LipsIcon, false},
};

// The face layers chosen where a touch ends: hair, lenses, earrings, tattoo.
const Category::Face kHairFace{Layer::Hair, &place::kHair, 1, false, false};
const Category::Face kLensFace{Layer::Eyes, &place::kEyes, 1, false, true};
const Category::Face kEarringFace{Layer::Earrings, &place::kEarrings, 1, true, false};
const Category::Face kTattooFace{Layer::Tattoo, &place::kTattoo, place::kFirstTattooNumber, true,
                                 true};

}  // namespace

// Columns: itemStep, tool set; opening (targets, hopper, hop, trays sent away); thumbnails
// (images, send-away Y, thumbnail 9's waiting Y); shared variable; brush or face sprite.
// A category answers touches while its tool set is on the panel (MakeUpPhase).
const std::array<Category, MakeUpScene::kCategories> kCategoryTable = {{
    {1, 0, {{Tool::HairIcon, Tool::None}, Tool::HairIcon, {{{235, 90}, {235, 80}}}, {2, 0, 0}},
     {&place::kHairThumbs, {kHighSendAway, kThumb9Waits}},
     &BRIDGE_HAIR, nullptr, &kHairFace},
    {2, 0, {{Tool::LensIcon, Tool::None}, Tool::LensIcon, {{{525, 130}, {525, 120}}}, {1, 0, 0}},
     {&place::kLensThumbs, {kLowSendAway, kThumb9Waits}},
     &BRIDGE_EYES, nullptr, &kLensFace},
    {3, 1, {{Tool::EyelinerIcon, Tool::EyelinerTool}, Tool::EyelinerIcon,
            {{{200, 120}, {200, 110}}}, {4, 0, 0}},
     {&place::kEyelinerThumbs, {kLowSendAway, kThumb9Waits}},
     &BRIDGE_EYELINER, &kBrushes[0], nullptr},
    {4, 1, {{Tool::EyeshadowIcon, Tool::EyeshadowBrush}, Tool::EyeshadowIcon,
            {{{500, 110}, {500, 100}}}, {3, 0, 0}},
     {&place::kEyeShadowThumbs, {kLowSendAway, kThumb9Waits}},
     &BRIDGE_EYESHADOW, &kBrushes[1], nullptr},
    {5, 2, {{Tool::EyelashIcon, Tool::EyelashBrush}, Tool::EyelashIcon,
            {{{215, 130}, {215, 120}}}, {6, 0, 0}},
     {&place::kEyelashThumbs, {kLowSendAway, kThumb9Waits}},
     &BRIDGE_EYELESH, &kBrushes[2], nullptr},
    {6, 2, {{Tool::EyebrowBrush, Tool::EyebrowIcon}, Tool::None, kNoHop, {5, 0, 0}},
     {&place::kEyebrowThumbs, {kLowSendAway, kThumb9Waits}},
     &BRIDGE_EYEBROW, &kBrushes[3], nullptr},
    {7, 3, {{Tool::BlushIcon, Tool::BlushBrush}, Tool::BlushIcon,
            {{{227, 100}, {227, 90}}}, {5, 6, 8}},
     {&place::kBlushThumbs, {kLowSendAway, kThumb9Waits}},
     &BRIDGE_BLUZER, &kBrushes[4], nullptr},
    {8, 3, {{Tool::LipsIcon, Tool::None}, Tool::None, kNoHop, {7, 0, 0}},
     {&place::kLipsThumbs, {kLowSendAway, kLipstickThumb9Waits}},
     &BRIDGE_LIPS, &kBrushes[5], nullptr},
    {9, 4, {{Tool::EarringIcon, Tool::None}, Tool::EarringIcon,
            {{{384, 130}, {384, 120}}}, {10, 0, 0}},
     {&place::kEarringThumbs, {kHighSendAway, kThumb9Waits}},
     &BRIDGE_EARINGS, nullptr, &kEarringFace},
    {10, 4, {{Tool::TattooIcon, Tool::None}, Tool::TattooIcon,
             {{{500, 130}, {500, 120}}}, {9, 0, 0}},
     {&place::kTattooThumbs, {kHighSendAway, kThumb9Waits}},
     &BRIDGE_TATTOO, nullptr, &kTattooFace},
}};
// clang-format on

}  // namespace makeup
