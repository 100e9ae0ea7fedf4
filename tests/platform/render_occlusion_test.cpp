#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "platform/core/Rect.h"
#include "platform/io/Image.h"
#include "platform/render/Occlusion.h"

namespace {

// Names parameterised cases by their `name` field.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& param) const {
        return param.param.name;
    }
};

using pf::BlendFunc;
using pf::OpaqueArea;
using pf::PixelBox;

struct AreaCase {
    const char* name;
    float clearAlpha;
    PixelBox lowered;  // empty: nothing drawn after the clear
    PixelBox opaque;
};

void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.name;
}

class OpaqueAreaTest : public ::testing::TestWithParam<AreaCase> {};

// A 100 x 50 canvas.
TEST_P(OpaqueAreaTest, ClearsAndLoweringDrawsLeaveTheLargestOpaqueBox) {
    const AreaCase& c = GetParam();
    OpaqueArea area;
    area.cleared(100, 50, c.clearAlpha);
    if (!c.lowered.empty()) area.lowered(c.lowered);
    EXPECT_EQ(area.box(), c.opaque);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, OpaqueAreaTest,
    ::testing::Values(AreaCase{"ClearedOpaque", 1, {}, {0, 0, 100, 50}},
                      AreaCase{"ClearedTranslucent", 0.99f, {}, {}},
                      AreaCase{"ErasedNearTheRight", 1, {80, 10, 90, 20}, {0, 0, 80, 50}},
                      AreaCase{"ErasedNearTheTop", 1, {10, 40, 90, 45}, {0, 0, 100, 40}},
                      AreaCase{"ErasedNearTheBottomLeft", 1, {0, 0, 10, 5}, {10, 0, 100, 50}},
                      AreaCase{"ErasedBeside", 1, {100, 0, 120, 50}, {0, 0, 100, 50}},
                      AreaCase{"ErasedWhole", 1, {-1, -1, 101, 51}, {}}),
    CaseName());

struct BlendCase {
    const char* name;
    BlendFunc blend;
    bool keepsOpaque;
};

TEST(OpaqueAreaTest, BlendsThatKeepOpaquePixelsOpaque) {
    const BlendCase cases[] = {
        {"normal", BlendFunc::normal(), true},
        {"additive", BlendFunc::additive(), true},
        {"erase", BlendFunc::erase(), false},
        {"straight alpha", {BlendFunc::kSrcAlpha, BlendFunc::kOneMinusSrcAlpha}, false},
        {"replace", {BlendFunc::kOne, BlendFunc::kZero}, false},
        {"under", {BlendFunc::kOneMinusDstAlpha, BlendFunc::kOne}, true},
    };
    for (const BlendCase& c : cases) {
        EXPECT_EQ(OpaqueArea::keepsOpaque(c.blend), c.keepsOpaque) << c.name;
    }
}

// Covers seen through their opaque texels: an image whose middle only is opaque hides
// what lies a texel inside that middle, and a cover turned on its side hides nothing.
struct CoverCase {
    const char* name;
    pf::Rect covered;  // window pixels, one pixel per unit
    bool turned;       // the cover's texture coordinates turned a quarter
    bool hidden;
};

void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

class CoverTest : public ::testing::TestWithParam<CoverCase> {};

pf::Vertex corner(float x, float y, float u, float v) {
    return {x, y, u, v, 255, 255, 255, 255};
}

TEST_P(CoverTest, OnlyWhatLiesWithinOpaqueTexelsIsHidden) {
    const CoverCase& c = GetParam();
    const auto texture = pf::Texture::fromImage(pf::Image::filled(10, 10, {0, 0, 0, 0}), "image");
    pf::DrawList list;
    list.setTarget(nullptr, 400, 400);
    const pf::Rect r = c.covered;
    const pf::Vertex sprite[4] = {
        corner(r.minX(), r.minY(), 0, 1), corner(r.maxX(), r.minY(), 1, 1),
        corner(r.maxX(), r.maxY(), 1, 0), corner(r.minX(), r.maxY(), 0, 0)};
    list.addQuad(nullptr, BlendFunc::normal(), sprite);
    // The cover: the 10 x 10 texels over pixels 100..200, 10 pixels a texel.
    pf::Vertex cover[4] = {corner(100, 100, 0, 1), corner(200, 100, 1, 1), corner(200, 200, 1, 0),
                           corner(100, 200, 0, 0)};
    if (c.turned) {
        cover[0].u = 1;
        cover[1].v = 0;
        cover[2].u = 0;
        cover[3].v = 1;
    }
    list.addQuad(texture, BlendFunc::normal(), cover);
    std::vector<bool> hidden;
    // Texels 2..8 across and down are opaque: used, 3..7 (pixels 130..170).
    pf::Occlusion::findHidden(
        list, 1, 3, {400, 400, 1, 1},
        [](size_t index) {
            return index == 2 ? PixelBox{2, 2, 8, 8} : PixelBox{};
        },
        hidden);
    EXPECT_EQ(hidden[1], c.hidden);
    EXPECT_FALSE(hidden[2]);
}

INSTANTIATE_TEST_SUITE_P(
    OpaqueMiddle, CoverTest,
    ::testing::Values(CoverCase{"WithinTheInset", {131, 131, 38, 38}, false, true},
                      CoverCase{"ReachingIntoTheEdgeTexels", {125, 131, 38, 38}, false, false},
                      CoverCase{"OverTheClearMargin", {101, 101, 10, 10}, false, false},
                      CoverCase{"UnderATurnedCover", {131, 131, 38, 38}, true, false}),
    CaseName());

}  // namespace
