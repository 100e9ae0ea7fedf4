#pragma once

#include "common/Girls.h"

// The nine looks of every makeup family, index 0 = variant 1. Each family's variants differ
// in colour and in shape, so a child can tell every thumbnail apart. The dress-up art shows
// variant k of a family the same way (BRIDGE_* carries k from one scene to the other).

namespace assetgen::makeup {

inline constexpr int kVariants = 9;

enum class Glint { Round, Heart, Star };
struct LensLook {
    Rgb iris, deep;
    Glint glint;
};
// The first is the one every girl starts with. The lenses lie under the girl's image and show
// only through her eye openings, so no image of hers can carry her own iris; a deep natural
// brown suits all three.
inline constexpr LensLook kLenses[kVariants] = {
    {rgb(0x6A4330), rgb(0x2A160C), Glint::Round},  // natural deep brown
    {rgb(0x3FAE6A), rgb(0x1D6A3C), Glint::Round},  // green
    {rgb(0x9A5B1E), rgb(0x55300E), Glint::Round},  // warm brown
    {rgb(0x8E5BD9), rgb(0x4B278C), Glint::Round},  // violet
    {rgb(0xF0609E), rgb(0xA4246A), Glint::Heart},  // pink with heart glints
    {rgb(0x1FB8C4), rgb(0x0C6C78), Glint::Round},  // turquoise
    {rgb(0xE6A41C), rgb(0x98600C), Glint::Round},  // honey
    {rgb(0x93A3B8), rgb(0x4A5668), Glint::Round},  // silver grey
    {rgb(0x3B4FC0), rgb(0x161C58), Glint::Star},   // starry night
};

enum class ShadowStyle { Soft, Shimmer, Wide, Smoky, Rainbow, Glitter };
struct ShadowLook {
    Rgb colour, accent;
    ShadowStyle style;
};
inline constexpr ShadowLook kShadows[kVariants] = {
    {rgb(0xF28DBD), rgb(0xFFD3E8), ShadowStyle::Soft},     // pink
    {rgb(0xAE90E6), rgb(0xE4D9FB), ShadowStyle::Soft},     // lavender
    {rgb(0x5FB0EE), rgb(0xCFE9FC), ShadowStyle::Soft},     // sky blue
    {rgb(0x5FCB92), rgb(0xD2F5E2), ShadowStyle::Wide},     // mint
    {rgb(0xE2B03A), rgb(0xFFF1B8), ShadowStyle::Shimmer},  // gold
    {rgb(0xF78E60), rgb(0xFFD6C0), ShadowStyle::Wide},     // coral
    {rgb(0x74397C), rgb(0xC88CCE), ShadowStyle::Smoky},    // plum
    {rgb(0xFF8FB8), rgb(0x7FC8F8), ShadowStyle::Rainbow},  // rainbow
    {rgb(0xAFBBD2), rgb(0xFFFFFF), ShadowStyle::Glitter},  // silver glitter
};

enum class LinerStyle { Thin, Wing, Cat, DoubleWing, LowerToo, Dots };
struct LinerLook {
    Rgb colour;
    double width;
    LinerStyle style;
    bool glitter;
};
inline constexpr LinerLook kLiners[kVariants] = {
    {rgb(0x2A1E2A), 4.5, LinerStyle::Thin, false},        // fine black
    {rgb(0x2A1E2A), 6.0, LinerStyle::Wing, false},        // black wing
    {rgb(0x6B3F22), 5.5, LinerStyle::LowerToo, false},    // soft brown, both lids
    {rgb(0x22306E), 7.0, LinerStyle::Cat, false},         // navy cat eye
    {rgb(0x7B3FB8), 8.0, LinerStyle::Wing, false},        // bold purple
    {rgb(0x119088), 6.0, LinerStyle::LowerToo, false},    // teal, both lids
    {rgb(0xE2509A), 6.0, LinerStyle::DoubleWing, false},  // pink double wing
    {rgb(0xD4A01E), 6.5, LinerStyle::Wing, true},         // gold glitter
    {rgb(0x2A1E2A), 5.0, LinerStyle::Dots, false},        // black with dots
};

enum class LashProfile { Even, Alternate, Outer };
struct LashLook {
    Rgb colour, tip;
    int count;
    double length, width;
    LashProfile profile;
    bool lower;
    bool tipped;  // tips in `tip`
};
inline constexpr LashLook kLashes[kVariants] = {
    {rgb(0x3A2A22), rgb(0x3A2A22), 7, 11, 3.0, LashProfile::Even, false, false},        // natural
    {rgb(0x1E1420), rgb(0x1E1420), 9, 19, 3.4, LashProfile::Even, false, false},        // curled
    {rgb(0x1E1420), rgb(0x1E1420), 14, 23, 4.2, LashProfile::Outer, false, false},      // volume
    {rgb(0x1E1420), rgb(0x1E1420), 9, 17, 3.4, LashProfile::Even, true, false},         // doll
    {rgb(0x2A1E24), rgb(0x2A1E24), 12, 20, 2.8, LashProfile::Alternate, false, false},  // wispy
    {rgb(0x1E1420), rgb(0x1E1420), 8, 22, 3.6, LashProfile::Outer, false, false},       // cat flick
    {rgb(0x2F5FD0), rgb(0x2F5FD0), 10, 18, 3.4, LashProfile::Even, false, false},       // blue
    {rgb(0x6A3AB0), rgb(0xF3D46A), 10, 19, 3.4, LashProfile::Alternate, false, true},   // purple
    {rgb(0x1E1420), rgb(0xFF6FB0), 10, 18, 3.4, LashProfile::Even, true, true},         // pink tips
};

enum class BrowStyle { Smooth, Feathered, Short };
struct BrowLook {
    Rgb colour;
    double thickness;  // at the inner end
    double arch;       // how high the middle rises
    BrowStyle style;
};
inline constexpr BrowLook kBrows[kVariants] = {
    {rgb(0x7A4B2A), 9.0, 4.0, BrowStyle::Smooth},      // natural brown
    {rgb(0x4A2E1E), 5.5, 9.0, BrowStyle::Smooth},      // thin, high arch
    {rgb(0x3A2A22), 13.0, 0.0, BrowStyle::Smooth},     // thick and straight
    {rgb(0xA87A52), 10.0, 6.0, BrowStyle::Feathered},  // light brown, soft
    {rgb(0x2A1E1A), 11.0, 8.0, BrowStyle::Smooth},     // bold dark
    {rgb(0xD6A851), 9.0, 4.0, BrowStyle::Feathered},   // golden
    {rgb(0xEE6AA8), 9.0, 5.0, BrowStyle::Smooth},      // pink
    {rgb(0xA8442A), 10.0, 6.0, BrowStyle::Feathered},  // auburn
    {rgb(0x5A3A2A), 13.0, 2.0, BrowStyle::Short},      // short and round
};

enum class BlushStyle { Round, Oval, Lines, Hearts, Freckles, Band, Stars };
struct BlushLook {
    Rgb colour;
    double alpha;
    BlushStyle style;
};
inline constexpr BlushLook kBlushes[kVariants] = {
    {rgb(0xFF7FAA), 0.60, BlushStyle::Round},     // pink
    {rgb(0xFF7A55), 0.55, BlushStyle::Round},     // coral
    {rgb(0xFFA878), 0.60, BlushStyle::Oval},      // peach
    {rgb(0xE85A8A), 0.55, BlushStyle::Lines},     // rose with shy lines
    {rgb(0xFF6FA5), 0.75, BlushStyle::Hearts},    // hearts
    {rgb(0xF4939C), 0.55, BlushStyle::Freckles},  // freckles
    {rgb(0xB888F0), 0.55, BlushStyle::Oval},      // lavender
    {rgb(0xF2876A), 0.45, BlushStyle::Band},      // sun-kissed, across the nose
    {rgb(0xFF8CC0), 0.55, BlushStyle::Stars},     // stars
};

enum class LipFinish { Satin, Gloss, Matte, Ombre, Glitter };
struct LipLook {
    Rgb colour;
    double fullness;
    LipFinish finish;
};
inline constexpr LipLook kLips[kVariants] = {
    {rgb(0xE8868E), 0.0, LipFinish::Satin},    // natural rose (the girl's own look)
    {rgb(0xD8283A), 0.5, LipFinish::Satin},    // classic red
    {rgb(0xFF66AE), 0.4, LipFinish::Gloss},    // bubblegum pink
    {rgb(0xFF7444), 0.3, LipFinish::Satin},    // coral orange
    {rgb(0x8A2260), 0.6, LipFinish::Matte},    // berry
    {rgb(0xE0977A), 0.2, LipFinish::Gloss},    // peach nude
    {rgb(0x9450C8), 0.5, LipFinish::Ombre},    // purple ombre
    {rgb(0xC8124C), 1.0, LipFinish::Gloss},    // full cherry gloss
    {rgb(0xF25C98), 0.6, LipFinish::Glitter},  // glitter pink
};

enum class EarringStyle { Hoop, Pearl, Heart, Star, Cherry, Daisy, Rainbow, Moon, Butterfly };
struct EarringLook {
    EarringStyle style;
    Rgb main, accent;
};
inline constexpr EarringLook kEarrings[kVariants] = {
    {EarringStyle::Hoop, rgb(0xF2C14E), rgb(0xFFF0B0)},
    {EarringStyle::Pearl, rgb(0xFBF4EE), rgb(0xF2C14E)},
    {EarringStyle::Heart, rgb(0xFF5C9A), rgb(0xF2C14E)},
    {EarringStyle::Star, rgb(0x6FB8FF), rgb(0xF2C14E)},
    {EarringStyle::Cherry, rgb(0xE8283E), rgb(0x4CAF50)},
    {EarringStyle::Daisy, rgb(0xFFFFFF), rgb(0xFFC93C)},
    {EarringStyle::Rainbow, rgb(0xFF7F9F), rgb(0x8FD3FF)},
    {EarringStyle::Moon, rgb(0xFFD54F), rgb(0xB0A0FF)},
    {EarringStyle::Butterfly, rgb(0xB57BFF), rgb(0xFF9ED8)},
};

enum class Sticker { Heart, Star, Butterfly, Flower, Rainbow, Moon, Strawberry, Cat, Crown };
inline constexpr Sticker kStickers[kVariants] = {
    Sticker::Heart, Sticker::Star,       Sticker::Butterfly, Sticker::Flower, Sticker::Rainbow,
    Sticker::Moon,  Sticker::Strawberry, Sticker::Cat,       Sticker::Crown,
};

enum class HairCut {
    OwnTrim,  // only a shine, over the hair her own image carries
    LongBangs,
    Pigtails,
    CurlyPuffs,
    Bob,
    LongWaves,
    SidePonytail,
    SpaceBuns,
    Braids,
    RainbowCurls,
};
struct HairLook {
    HairCut cut;
    Rgb hair, shade, accent;
};
// The rainbow cut's colour bands, from the crown to the ends, and the star pinned in it (in
// the look's accent colour): both scenes draw it with these.
inline constexpr Rgb kRainbowBands[] = {rgb(0xFFB3D1), rgb(0xFFC9A0), rgb(0xFFEB8F), rgb(0xA8E8B8),
                                        rgb(0x96C8FA)};

// The first is every girl's own hair: her image carries it, and the layer only adds a shine.
// The others each cover all three girls' own hair completely.
inline constexpr HairLook kHairs[kVariants] = {
    {HairCut::OwnTrim, kDolly.hair, kDolly.hairShade, rgb(0xFF8FB8)},
    {HairCut::Pigtails, kPinky.hair, kPinky.hairShade, rgb(0xFFE066)},
    {HairCut::CurlyPuffs, kSweety.hair, kSweety.hairShade, rgb(0xFF9ED0)},
    {HairCut::Bob, rgb(0x9A6234), rgb(0x653A1A), rgb(0x7FD3F7)},
    {HairCut::LongWaves, rgb(0xE07A3A), rgb(0xA8461A), rgb(0xFFF3F8)},
    {HairCut::SidePonytail, rgb(0xB99AE8), rgb(0x8463C4), rgb(0xFF7FB0)},
    {HairCut::SpaceBuns, rgb(0x3A2E44), rgb(0x1C1424), rgb(0xFF6F91)},
    {HairCut::Braids, rgb(0x6ED3C2), rgb(0x3A9E8E), rgb(0xFFD166)},
    {HairCut::RainbowCurls, rgb(0xFFA8C8), rgb(0x8CC8F8), rgb(0xFFE066)},
};

}  // namespace assetgen::makeup
