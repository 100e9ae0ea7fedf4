// A makeup choice is drawn once and carried into the wardrobe: the makeup table's image of
// choice k and the wardrobe's image of variant k show the same colours. Their colours are
// compared as distributions over the images' ink, so that the images may differ in size and
// in how much of the head they cover, but not in what they are made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "assets/Placement.h"

namespace assets_test {
namespace {

// Twelve hue sectors for coloured ink and three lightness steps for grey ink; a pixel's
// alpha is shared between them by how colourful it is (chroma), and within each by linear
// interpolation between the two nearest bins, so a hue on a bin edge does not jump.
constexpr int kHues = 12, kGreys = 3;
using Histogram = std::array<double, kHues + kGreys>;

void addSoft(Histogram& h, int first, int count, double position, double weight, bool wraps) {
    const int low = static_cast<int>(std::floor(position));
    const double t = position - low;
    const auto bin = [&](int i) {
        return wraps ? (i % count + count) % count : std::clamp(i, 0, count - 1);
    };
    h[first + bin(low)] += weight * (1 - t);
    h[first + bin(low + 1)] += weight * t;
}

Histogram coloursOf(const Picture& p) {
    Histogram h{};
    double total = 0;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
        const double a = p.rgba[i + 3] / 255.0;
        if (a == 0) continue;
        const double r = p.rgba[i] / 255.0, g = p.rgba[i + 1] / 255.0, b = p.rgba[i + 2] / 255.0;
        const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), chroma = hi - lo;
        if (chroma > 0) {
            double hue = hi == r   ? std::fmod((g - b) / chroma + 6, 6)
                         : hi == g ? (b - r) / chroma + 2
                                   : (r - g) / chroma + 4;
            addSoft(h, 0, kHues, hue * kHues / 6, a * chroma, true);
        }
        addSoft(h, kHues, kGreys, (hi + lo) / 2 * (kGreys - 1), a * (1 - chroma), false);
        total += a;
    }
    if (total > 0)
        for (double& v : h) v /= total;
    return h;
}

// The share of ink that would have to change colour to turn one image's colours into the
// other's: 0 for the same mix, 1 for nothing in common.
double distance(const Histogram& a, const Histogram& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum / 2;
}

struct Pair {
    const char* makeup;    // makeup table's file prefix
    const char* wardrobe;  // wardrobe's file prefix
    int firstCarried;      // variant 1 may be "her own look" in the wardrobe
};

constexpr Pair kPairs[] = {
    {"makeup_hair_", "dressup_hair_", 2},          {"makeup_eyes_", "dressup_eyes_", 2},
    {"makeup_eye_shadow_", "dressup_eyeshad_", 1}, {"makeup_eyelash_", "dressup_eyelash_", 1},
    {"makeup_eyebrow_", "dressup_eyebro_", 1},     {"makeup_blusher_", "dressup_bluser_", 1},
    {"makeup_lips_", "dressup_lips_", 2},          {"makeup_earings_", "dressup_earings_", 1},
};

// Choices carried faithfully measure at most 0.08 (hair, whose wardrobe styles reach further
// down the back, so its shades come in other shares; earrings, whose tiny wardrobe copies
// are mostly edge). Drawn apart they measured 0.15 to 0.48: rainbow hair in two bands instead
// of five (0.16), a heart with a gold hook lost (0.15), plain pink for rainbow shadow (0.40),
// a pink drop for rainbow earrings (0.46), a purple diamond for a blue butterfly (0.48). The
// bound sits between.
constexpr double kBound = 0.15;

TEST(LooksCarried, EveryChoiceKeepsItsColoursInTheWardrobe) {
    for (const Pair& pair : kPairs) {
        for (int k = pair.firstCarried; k <= 9; ++k) {
            const std::string number = "0" + std::to_string(k) + ".png";
            const Picture* table = pictureOf(pair.makeup + number);
            const Picture* wardrobe = pictureOf(pair.wardrobe + number);
            ASSERT_NE(table, nullptr) << pair.makeup << number;
            ASSERT_NE(wardrobe, nullptr) << pair.wardrobe << number;
            const double d = distance(coloursOf(*table), coloursOf(*wardrobe));
            std::printf("%s%d %.3f\n", pair.makeup, k, d);
            EXPECT_LE(d, kBound) << pair.makeup << number << " against " << pair.wardrobe << number;
        }
    }
}

}  // namespace
}  // namespace assets_test
