#pragma once

// Where the makeup girl's features are, in design coordinates (768 x 1024, origin bottom-left,
// y up). The three girls share this one face, so every overlay is drawn against these points
// and the asset tests check against them too (features.txt lists the same points as text).

#include "common/Point.h"

namespace assetgen::makeup {

namespace face {

// The face is symmetric about this vertical line; right-side features mirror the left ones.
inline constexpr double kMidX = 386.0;

constexpr Point mirrored(Point p) {
    return {2.0 * kMidX - p.x, p.y};
}

inline constexpr Point kEyeLeft{302.0, 549.0};       // centre of the eye opening
inline constexpr Point kIrisLeft{304.0, 549.0};      // centre of the lens
inline constexpr Point kLashLineLeft{304.0, 596.0};  // just above the upper lid line
inline constexpr Point kLidLeft{302.0, 602.0};       // on the upper eyelid, under the brow
inline constexpr Point kBrowLeft{302.0, 626.0};
inline constexpr Point kCheekLeft{284.0, 470.0};
inline constexpr Point kEarLobeLeft{204.0, 492.0};  // where an earring hangs from
inline constexpr Point kSticker{252.0, 478.0};      // face sticker, left cheekbone
inline constexpr Point kMouth{386.0, 394.0};        // inside the open smile
inline constexpr Point kLowerLip{386.0, 371.0};
inline constexpr Point kTeeth{386.0, 402.0};
inline constexpr Point kCrown{386.0, 760.0};  // top of the head, under every hairstyle
inline constexpr Point kNose{386.0, 466.0};

inline constexpr Point kEyeRight = mirrored(kEyeLeft);
inline constexpr Point kIrisRight = mirrored(kIrisLeft);

}  // namespace face

// One point each overlay family must cover with drawn content; families with a left and a
// right side list both. features.txt is this table as text ("family x y" a line) for the
// asset tests: change both together. A family names the files "<family>_NN.png" (and back_eye.png,
// teeth_MakeUP.png for the two single images).
struct FeatureCheck {
    const char* family;
    Point point;
};

inline constexpr FeatureCheck kFeatureChecks[] = {
    {"back_eye", face::kEyeLeft},
    {"back_eye", face::kEyeRight},
    {"makeup_eyes", face::kIrisLeft},
    {"makeup_eyes", face::kIrisRight},
    {"makeup_eye_shadow", face::kLidLeft},
    {"makeup_eye_shadow", face::mirrored(face::kLidLeft)},
    {"makeup_eyeliner", face::kLashLineLeft},
    {"makeup_eyeliner", face::mirrored(face::kLashLineLeft)},
    {"makeup_eyelash", face::kLashLineLeft},
    {"makeup_eyelash", face::mirrored(face::kLashLineLeft)},
    {"makeup_eyebrow", face::kBrowLeft},
    {"makeup_eyebrow", face::mirrored(face::kBrowLeft)},
    {"makeup_blusher", face::kCheekLeft},
    {"makeup_blusher", face::mirrored(face::kCheekLeft)},
    {"makeup_lips", face::kLowerLip},
    {"teeth_MakeUP", face::kTeeth},
    {"makeup_hair", face::kCrown},
    {"makeup_earings", face::kEarLobeLeft},
    {"makeup_earings", face::mirrored(face::kEarLobeLeft)},
    {"makeup_tatto", face::kSticker},
};

}  // namespace assetgen::makeup
