#pragma once

// The one standing figure that dolly, pinky and sweety share in the wardrobe, in design
// coordinates (768 x 1024, origin bottom-left, y up). Every body part, face layer and garment
// is drawn from these points, so that a dress drawn once fits all three girls and every layer
// lands on the feature it belongs to.

#include "common/Point.h"
#include "scenes/dressup/DressUpPlacement.h"

namespace dressup {

using assetgen::Point;

// Node positions of the wardrobe scene (the centre of each image), from its placement table.
namespace node {
constexpr Point at(const game::Placement& p) {
    return {p.at.x, p.at.y};
}
inline constexpr Point kGirl = at(wardrobe::kGirl);
inline constexpr Point kEyes = at(wardrobe::kEyes);
inline constexpr Point kEyeshadow = at(wardrobe::kEyeshadow);
inline constexpr Point kEyelash = at(wardrobe::kEyelash);
inline constexpr Point kLips = at(wardrobe::kLips);
inline constexpr Point kEyebrow = at(wardrobe::kEyebrow);
inline constexpr Point kHair = at(wardrobe::kHair);
inline constexpr Point kEarrings = at(wardrobe::kEarrings);
inline constexpr Point kBlush = at(wardrobe::kBlush);
inline constexpr Point kStocks = at(wardrobe::kStocks);
inline constexpr Point kDress = at(wardrobe::kDress);
inline constexpr Point kCoat = at(wardrobe::kCoat);
inline constexpr Point kTop = at(wardrobe::kTop);
inline constexpr Point kBottom = at(wardrobe::kBottom);
inline constexpr Point kShoes = at(wardrobe::kShoes);
inline constexpr Point kGloves = at(wardrobe::kGloves);
inline constexpr Point kBracelet = at(wardrobe::kBracelet);  // shares the earrings' node
inline constexpr Point kBag = at(wardrobe::kBag);
inline constexpr Point kSidePanel = at(wardrobe::kSidePanel);
inline constexpr Point kUpArrow = at(wardrobe::kUpArrow);
inline constexpr Point kDownArrow = at(wardrobe::kDownArrow);
}  // namespace node

// Face: a round head a little wider than tall, the eyes low on it and wide apart, the
// mouth close under them, so that she reads as the same girl as on the opening screens.
inline constexpr double kFaceX = 336.5;
inline constexpr Point kHeadCentre{kFaceX, 819};
inline constexpr double kHeadRx = 64, kHeadRy = 66;
inline constexpr Point kEyeL{311.5, 811}, kEyeR{361.5, 811};
inline constexpr double kEyeRx = 13, kEyeRy = 13.5;
// The iris is a tall oval that fills the eye from lid to lid, leaving white only at the
// corners: soft, not staring.
inline constexpr double kIrisR = 10.2, kIrisRy = 12.6, kIrisDrop = 0.6, kPupilR = 4.8;
inline constexpr Point kBrowL{310.5, 833}, kBrowR{362.5, 833};
inline constexpr double kBrowHalf = 10;
inline constexpr Point kMouth{kFaceX, 771.5};
inline constexpr double kMouthHalf = 11;
inline constexpr Point kNose{kFaceX, 791};
inline constexpr Point kCheekL{297, 787}, kCheekR{376, 787};
inline constexpr Point kEarL{274, 806}, kEarR{399, 806};
inline constexpr Point kLobeL{276, 795}, kLobeR{397, 795};

// Neck and torso: the body's outline is symmetric about kFaceX; kSide lists its half-width at
// each height, from the neck down to the hips. A child's soft shape: round shoulders, a
// tummy as wide as the chest.
inline constexpr double kNeckTop = 760, kNeckBase = 724, kNeckHalf = 12.5;
inline constexpr double kShoulderY = 716;
struct Side {
    double y, half;
};
inline constexpr Side kSide[] = {
    {724, 16}, {721, 33}, {715, 43}, {703, 47}, {682, 46}, {660, 44}, {635, 41},
    {610, 39}, {590, 38}, {565, 40}, {535, 44}, {505, 48}, {485, 48},
};
inline constexpr double kWaistY = 590, kHipY = 505, kCrotchY = 462;

// Limbs: polylines with a half-width at each point. She stands at ease, feet a little apart,
// her left arm relaxed at her side, her right arm bent to hold a bag.
struct Joint {
    Point p;
    double half;
};
inline constexpr Joint kLegL[] = {{{315, 482}, 27}, {{312, 323}, 18.5}, {{308, 172}, 13.5}};
inline constexpr Joint kLegR[] = {{{358, 482}, 27}, {{362, 323}, 18.5}, {{367, 172}, 13.5}};
inline constexpr Joint kArmL[] = {
    {{296, 703}, 15.5}, {{282, 650}, 14}, {{273, 600}, 13}, {{266, 536}, 11.5}};
inline constexpr Joint kArmR[] = {
    {{377, 703}, 15.5}, {{409, 654}, 14}, {{432, 620}, 13}, {{454, 668}, 11.5}};
inline constexpr double kKneeY = 323, kAnkleY = 174;

// Hands and feet.
inline constexpr Point kHandL{264, 520}, kHandR{458, 684};
inline constexpr double kHandRadius = 13;
inline constexpr Point kWristL{266, 536}, kWristR{454, 668};
inline constexpr Point kFootL{304, 163}, kFootR{372, 163};
inline constexpr double kFootRx = 20, kFootRy = 12.5;
inline constexpr double kFootTiltL = -0.18, kFootTiltR = 0.18;  // radians, toes turned out

}  // namespace dressup
