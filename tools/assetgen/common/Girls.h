#pragma once

// The three girls. Every screen draws them from these descriptions, so that dolly, pinky and
// sweety are the same three people on the menu, the character screen, in the spa, at the
// makeup table and in the wardrobe.

namespace assetgen {

struct Rgb {
    double r, g, b;  // 0..1
};

constexpr Rgb rgb(unsigned hex) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

enum class HairStyle {
    LongStraightBangs,  // dolly: long golden hair, straight, with a fringe
    TwinPigtails,       // pinky: pink hair in two high pigtails
    CurlyPuffs,         // sweety: dark curly hair in two round puffs
};

struct Girl {
    const char* name;  // "dolly", "pinky", "sweety": as in the file names
    Rgb skin;
    Rgb skinShade;  // cheeks, shadows, outline tint
    Rgb hair;
    Rgb hairShade;
    Rgb eyes;  // iris
    Rgb lips;  // natural lip colour
    HairStyle style;
    Rgb hairTrim;  // what she wears in her hair: dolly's headband and heart, pinky's star
                   // bobbles, sweety's flower clip
};

inline constexpr Girl kDolly{
    "dolly",       rgb(0xFDE3D2), rgb(0xF2B8A0), rgb(0xF6C94E),
    rgb(0xD9A22E), rgb(0x3F8FE0), rgb(0xE8868E), HairStyle::LongStraightBangs,
    rgb(0xFF8FB8)};
inline constexpr Girl kPinky{"pinky",       rgb(0xEFC19C),           rgb(0xD89A72),
                             rgb(0xF47FB5), rgb(0xD0558F),           rgb(0x3FAE6A),
                             rgb(0xD9707A), HairStyle::TwinPigtails, rgb(0xFFE066)};
inline constexpr Girl kSweety{"sweety",      rgb(0xA86E4C),         rgb(0x8A5236),
                              rgb(0x3A2418), rgb(0x22140C),         rgb(0x9A5B1E),
                              rgb(0xB5555E), HairStyle::CurlyPuffs, rgb(0xFF7FA6)};

inline constexpr const Girl* kGirls[3] = {&kDolly, &kPinky, &kSweety};

// The rosy cheeks every girl has, on every screen.
inline constexpr Rgb kCheekBlush = rgb(0xFF7F9E);

// Soft outline used around every figure and item.
inline constexpr Rgb kOutline = rgb(0x6B4A5A);

}  // namespace assetgen
