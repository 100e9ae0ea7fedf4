// At the makeup table each girl wears her own hair until the child chooses: her image carries
// it, the first hair layer only trims it, and every other style hides all of it. The eyes lie
// under her image, so the first lens is one that every girl starts with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "assets/Placement.h"
#include "scenes/makeup/MakeUpPlacement.h"

namespace assets_test {
namespace {

namespace place = game::makeup;
constexpr int kHiding = 250;  // a style over her own hair: nothing shows through
constexpr int kTolerance = 14;
constexpr double kShoulders = 300;  // how near a pixel lies to her hair's colours to be hair

struct Own {
    const char* girl;
    Pixel hair, shade;
};
const Own kOwn[] = {
    {"dolly", {0xF6, 0xC9, 0x4E, 255}, {0xD9, 0xA2, 0x2E, 255}},
    {"pinky", {0xF4, 0x7F, 0xB5, 255}, {0xD0, 0x55, 0x8F, 255}},
    {"sweety", {0x3A, 0x24, 0x18, 255}, {0x22, 0x14, 0x0C, 255}},
};

Placed hairLayer(int v) {
    char file[64];
    std::snprintf(file, sizeof file, place::kHair.image, v);
    return {file, place::kHair.at.x, place::kHair.at.y};
}

// Whether a colour lies between her hair's shade and the hair itself.
bool isHair(const Pixel& c, const Own& own) {
    const double dr = own.hair.r - own.shade.r, dg = own.hair.g - own.shade.g,
                 db = own.hair.b - own.shade.b;
    double t = ((c.r - own.shade.r) * dr + (c.g - own.shade.g) * dg + (c.b - own.shade.b) * db) /
               (dr * dr + dg * dg + db * db);
    t = std::fmin(1.0, std::fmax(0.0, t));
    return std::abs(c.r - (own.shade.r + t * dr)) <= kTolerance &&
           std::abs(c.g - (own.shade.g + t * dg)) <= kTolerance &&
           std::abs(c.b - (own.shade.b + t * db)) <= kTolerance;
}

// Design points of her image where her own hair is solid.
std::vector<std::pair<double, double>> ownHair(const Own& own) {
    std::vector<std::pair<double, double>> points;
    const Placed girl{std::string("makeup_") + own.girl + ".png", place::kGirlAt.x,
                      place::kGirlAt.y};
    const Picture* picture = pictureOf(girl.file);
    if (picture == nullptr) {
        ADD_FAILURE() << "missing " << girl.file;
        return points;
    }
    for (int row = 0; row < picture->height; ++row) {
        for (int col = 0; col < picture->width; ++col) {
            const double x = girl.x - picture->width / 2.0 + col + 0.5;
            const double y = girl.y + picture->height / 2.0 - row - 0.5;
            if (y < kShoulders) continue;  // the bow on her top is no hair
            // Her image and the layers lie on pixel grids apart by a fraction of a pixel: an
            // edge pixel of her hair may meet a layer's soft edge, so only hair with hair all
            // round counts.
            const auto solidHair = [&](double px, double py) {
                const Pixel c = pixelAt(girl, *picture, px, py);
                return c.a >= kHiding && isHair(c, own);
            };
            bool inside = solidHair(x, y);
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                inside = inside && solidHair(x + dx, y + dy);
            if (inside) points.push_back({x, y});
        }
    }
    return points;
}

TEST(MakeupOwnLook, EveryGirlWearsHerOwnHairAndEveryOtherStyleHidesIt) {
    for (const Own& own : kOwn) {
        const auto hair = ownHair(own);
        EXPECT_GT(hair.size(), 5000u) << own.girl << " has hardly any hair of her own";
        for (int v = 2; v <= 9; ++v) {
            const Placed style = hairLayer(v);
            const Picture* picture = pictureOf(style.file);
            ASSERT_NE(picture, nullptr) << style.file;
            size_t showing = 0;
            std::pair<double, double> first{};
            for (const auto& p : hair) {
                if (alphaAt(style, *picture, p.first, p.second) >= kHiding) continue;
                if (showing++ == 0) first = p;
            }
            EXPECT_EQ(showing, 0u)
                << own.girl << "'s own hair shows beside " << style.file << " at " << showing
                << " points, first at (" << first.first << ", " << first.second << ")";
        }
    }
}

// The first layer is a trim: over her own hair it leaves most of it as it is.
TEST(MakeupOwnLook, TheFirstHairLayerOnlyTrims) {
    const Placed trim = hairLayer(1);
    const Picture* picture = pictureOf(trim.file);
    ASSERT_NE(picture, nullptr);
    for (const Own& own : kOwn) {
        const auto hair = ownHair(own);
        size_t covered = 0;
        for (const auto& p : hair) covered += alphaAt(trim, *picture, p.first, p.second) > 128;
        EXPECT_LT(covered * 10, hair.size()) << own.girl;
    }
}

}  // namespace
}  // namespace assets_test
