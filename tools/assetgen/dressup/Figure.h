#pragma once

// The one standing figure that dolly, pinky and sweety share in the wardrobe, in design
// coordinates (768 x 1024, origin bottom-left, y up). Every body part, face layer and garment
// is drawn from these points, so that a dress drawn once fits all three girls and every layer
// lands on the feature it belongs to. She stands with her left hand relaxed at her side, her
// right hand raised to hold a bag, and her right foot stepped out.

#include "common/Point.h"

namespace dressup {

using assetgen::Point;

// Node positions of the wardrobe scene (the centre of each image).
namespace node {
inline constexpr Point kGirl{356.045471, 452.098389};
inline constexpr Point kEyes{335.079926, 812.506409};
inline constexpr Point kEyeshadow{335.079926, 815.501465};
inline constexpr Point kEyelash{335.079926, 815.501465};
inline constexpr Point kLips{336.078308, 771.573669};
inline constexpr Point kEyebrow{335.079926, 829.478577};
inline constexpr Point kHair{331.086487, 773.570374};
inline constexpr Point kEarrings{335.079926, 772.572021};
inline constexpr Point kBlush{334.081573, 782.555603};
inline constexpr Point kStocks{399.973328, 231.460785};
inline constexpr Point kDress{348.553711, 391.19516};
inline constexpr Point kCoat{321.102905, 570.903259};
inline constexpr Point kTop{312.117676, 634.79834};
inline constexpr Point kBottom{336.078308, 359.250885};
inline constexpr Point kShoes{396.978241, 157.582153};
inline constexpr Point kGloves{345.063538, 602.85083};
inline constexpr Point kBracelet{335.079926, 772.572021};  // shares the earrings' node
inline constexpr Point kBag{489.825775, 701.688416};
inline constexpr Point kSidePanel{671, 465};
inline constexpr Point kUpArrow{695, 820};
inline constexpr Point kDownArrow{695, 110};
}  // namespace node

// Face.
inline constexpr double kFaceX = 336.5;
inline constexpr Point kHeadCentre{kFaceX, 800};
inline constexpr double kHeadRx = 43, kHeadRy = 49;
inline constexpr Point kEyeL{319, 811}, kEyeR{354, 811};
inline constexpr double kEyeRx = 12.5, kEyeRy = 11, kIrisR = 8.3, kPupilR = 4;
inline constexpr Point kBrowL{318, 830}, kBrowR{355, 830};
inline constexpr double kBrowHalf = 12;
inline constexpr Point kMouth{kFaceX, 771.5};
inline constexpr double kMouthHalf = 10.5;
inline constexpr Point kNose{kFaceX, 792};
inline constexpr Point kCheekL{311, 786}, kCheekR{362, 786};
inline constexpr Point kEarL{294, 791}, kEarR{379, 791};
inline constexpr Point kLobeL{295, 779}, kLobeR{378, 779};

// Neck and torso: the body's outline is symmetric about kFaceX; kSide lists its half-width at
// each height, from the neck down to the hips.
inline constexpr double kNeckTop = 756, kNeckBase = 724, kNeckHalf = 10;
inline constexpr double kShoulderY = 716;
struct Side {
    double y, half;
};
inline constexpr Side kSide[] = {
    {724, 14}, {720, 33}, {713, 43}, {700, 45}, {680, 42}, {660, 39}, {635, 33},
    {610, 28}, {590, 27}, {565, 31}, {535, 39}, {505, 44}, {485, 44},
};
inline constexpr double kWaistY = 590, kHipY = 505, kCrotchY = 462;

// Limbs: polylines with a half-width at each point.
struct Joint {
    Point p;
    double half;
};
inline constexpr Joint kLegL[] = {{{315, 482}, 24}, {{318, 290}, 14}, {{321, 100}, 9}};
inline constexpr Joint kLegR[] = {{{358, 482}, 24}, {{414, 290}, 14}, {{478, 100}, 9}};
inline constexpr Joint kArmL[] = {{{299, 702}, 12.5}, {{259, 604}, 10}, {{250, 530}, 8}};
inline constexpr Joint kArmR[] = {{{374, 702}, 12.5}, {{444, 606}, 10}, {{461, 670}, 8}};
inline constexpr double kKneeY = 290, kAnkleY = 102;

// Hands and feet.
inline constexpr Point kHandL{248, 512}, kHandR{465, 687};
inline constexpr double kHandRadius = 11;
inline constexpr Point kWristL{250, 530}, kWristR{461, 670};
inline constexpr Point kFootL{313, 90}, kFootR{487, 88};
inline constexpr double kFootRx = 18, kFootRy = 10.5;
inline constexpr double kFootTiltL = -0.35, kFootTiltR = 0.35;  // radians, toes turned out

}  // namespace dressup
