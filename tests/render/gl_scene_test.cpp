// Sprites, clipping nodes and batching drawn through the director with the GL backend.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/ClippingNode.h"
#include "platform/core/Sprite.h"
#include "render/GlScene.h"
#include "render/RenderTestSupport.h"

namespace {

using namespace render_test;
using pf::Rect;

// Every pixel of the design-unit rectangle `r`, less `inset` pixels at each edge.
::testing::AssertionResult unitsAre(const pf::Image& frame, Rect r, pf::Color4B c, int inset) {
    // For Rect(90, 195, 10, 10) and an inset of 2, the region starts at column 92 and row 1024 -
    // 205 + 2 = 821 and is 6 x 6 pixels. The inset must be less than half of either side, or
    // nothing is left to check.
    const int x = static_cast<int>(r.minX()) + inset;
    const int y = kWindowHeight - static_cast<int>(r.maxY()) + inset;
    return regionIs(frame, x, y, static_cast<int>(r.size.width) - 2 * inset,
                    static_cast<int>(r.size.height) - 2 * inset, c);
}

// The parent takes ownership of the sprite. The returned pointer is borrowed and lasts as long as
// the parent keeps the sprite.
pf::Sprite* addSprite(pf::Node& parent, pf::Image image, pf::Vec2 at) {
    auto sprite = pf::Sprite::createWithTexture(pf::Texture::fromImage(image, "test image"));
    sprite->setPosition(at);
    return parent.add(std::move(sprite));
}

// 20 x 10: the left half red, the right half blue.
pf::Image redLeftBlueRight() {
    pf::Image image = pf::Image::filled(20, 10, kBlue);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) image.setPixel(x, y, kRed);
    }
    return image;
}

struct PlacementCase {
    const char* name;
    float rotation;  // degrees, clockwise
    float scaleX, scaleY;
    // The sprite is centred on (100, 200), so unturned and unscaled it covers x 90 to 110 and y
    // 195 to 205.
    Rect red, blue;  // where each half lands, in design units
};

// Listed by name.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class SpritePlacementTest : public GlSceneTest,
                            public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SpritePlacementTest, SpriteLandsOnTheRightPixels) {
    const PlacementCase c = GetParam();
    pf::Sprite* sprite = addSprite(*scene, redLeftBlueRight(), {100, 200});
    sprite->setRotation(c.rotation);
    sprite->setScale(c.scaleX, c.scaleY);
    const pf::Image frame = drawFrame();

    // Leaving out two pixels at each edge keeps the seam between the halves and the outer border
    // out of this check.
    EXPECT_TRUE(unitsAre(frame, c.red, kRed, 2)) << c.name;
    EXPECT_TRUE(unitsAre(frame, c.blue, kBlue, 2)) << c.name;
    // One pixel is tested beyond each side of the box around both halves. Upright, these are
    // columns 89 and 110, and the rows starting at units 194 and 205. The low sides need the - 1,
    // while a pixel that starts at the maximum is already outside.
    const float minX = std::min(c.red.minX(), c.blue.minX()) - 1;
    const float maxX = std::max(c.red.maxX(), c.blue.maxX());
    const float minY = std::min(c.red.minY(), c.blue.minY()) - 1;
    const float maxY = std::max(c.red.maxY(), c.blue.maxY());
    for (pf::Vec2 outside : {pf::Vec2{minX, 200.5f}, pf::Vec2{maxX, 200.5f}, pf::Vec2{100.5f, minY},
                             pf::Vec2{100.5f, maxY}}) {
        EXPECT_TRUE(unitsAre(frame, Rect(outside.x, outside.y, 1, 1), kBlack, 0))
            << c.name << " at (" << outside.x << ", " << outside.y << ")";
    }
}

// A half turn swaps the two halves. Scaling by 2 x 3 about the centre turns 20 x 10 into 40 x 30,
// so the sprite covers x 80 to 120 and y 185 to 215, and each half is 20 wide.
INSTANTIATE_TEST_SUITE_P(
    Placements, SpritePlacementTest,
    ::testing::Values(
        PlacementCase{"Upright", 0, 1, 1, Rect(90, 195, 10, 10), Rect(100, 195, 10, 10)},
        // Clockwise: the left edge turns to the top.
        PlacementCase{"Turned90", 90, 1, 1, Rect(95, 200, 10, 10), Rect(95, 190, 10, 10)},
        PlacementCase{"Turned180", 180, 1, 1, Rect(100, 195, 10, 10), Rect(90, 195, 10, 10)},
        PlacementCase{"Scaled2x3", 0, 2, 3, Rect(80, 185, 20, 30), Rect(100, 185, 20, 30)}),
    CaseName());

// Pixel-exact sprites are sampled more cheaply; one between pixels must still be filtered.
TEST_F(GlSceneTest, SpriteBetweenPixelsIsFilteredLinearly) {
    // The sprite now spans x 90.5 to 110.5 with its seam at 100.5. Taking the nearest texel would
    // make column 100 pure red or pure blue.
    addSprite(*scene, redLeftBlueRight(), {100.5f, 200});
    const pf::Image frame = drawFrame();
    // Column 100 straddles the red and blue halves: half of each.
    EXPECT_TRUE(pixelIs(frame, 100, rowOf(201), {128, 0, 128, 255}, 3));
    // Two columns away from the seam the neighbouring texels have the same colour, so filtering
    // must not change it.
    EXPECT_TRUE(pixelIs(frame, 98, rowOf(201), kRed));
    EXPECT_TRUE(pixelIs(frame, 102, rowOf(201), kBlue));
}

// A 30 x 10 stencil image: columns 0-9 have alpha 0, 10-19 alpha 100, 20-29 alpha 200.
pf::Image bandedAlpha() {
    pf::Image mask = pf::Image::filled(30, 10, {255, 255, 255, 0});
    for (int y = 0; y < 10; ++y) {
        for (int x = 10; x < 30; ++x) {
            mask.setPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(x < 20 ? 100 : 200)});
        }
    }
    return mask;
}

struct ClipCase {
    const char* name;
    float threshold;
    // A threshold of 0.5 corresponds to an alpha of 127.5, between the bands of 100 and 200.
    bool shown[3];  // in the columns of alpha 0, 100 and 200
};

// Listed by name.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

class ClippingNodeTest : public GlSceneTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClippingNodeTest, ChildShowsOnlyWhereTheStencilAlphaIsAboveTheThreshold) {
    const ClipCase c = GetParam();
    auto stencil = pf::Sprite::createWithTexture(pf::Texture::fromImage(bandedAlpha(), "mask"));
    // Centres the 30 x 10 stencil so that its lower left corner is the clipping node's origin.
    // With the node at (300, 300), the mask covers x 300 to 330 and y 300 to 310.
    stencil->setPosition(15, 5);
    auto clip = pf::ClippingNode::create(std::move(stencil));
    clip->setAlphaThreshold(c.threshold);
    clip->setPosition(300, 300);
    // The node is moved into the scene here, so its child is added through the pointer that add
    // returns and no longer through clip.
    pf::ClippingNode* node = scene->add(std::move(clip));
    // Covers x 300 to 340, ten units more than the stencil, to show that nothing appears beyond
    // it.
    addSprite(*node, pf::Image::filled(40, 10, kRed), {20, 5});
    addSprite(*scene, pf::Image::filled(40, 10, kGreen), {320, 325});  // after it: unclipped
    const pf::Image frame = drawFrame();

    for (int band = 0; band < 3; ++band) {
        // Band 0 starts at x 300, band 1 at 310 and band 2 at 320, matching the stencil's columns.
        const Rect r(300.0f + 10.0f * static_cast<float>(band), 300, 10, 10);
        EXPECT_TRUE(unitsAre(frame, r, c.shown[band] ? kRed : kBlack, 1)) << "band " << band;
    }
    EXPECT_TRUE(unitsAre(frame, Rect(330, 300, 10, 10), kBlack, 1)) << "beyond the stencil";
    EXPECT_TRUE(unitsAre(frame, Rect(300, 320, 40, 10), kGreen, 1)) << "outside the clip";
}

INSTANTIATE_TEST_SUITE_P(Thresholds, ClippingNodeTest,
                         ::testing::Values(ClipCase{"Zero", 0.0f, {false, true, true}},
                                           ClipCase{"Half", 0.5f, {false, false, true}}),
                         CaseName());

struct SpriteBatchCase {
    const char* name;
    int textures;
    // Expected for 300 sprites: one call if they share a texture, 300 if every sprite differs from
    // the one before.
    size_t drawCalls;
};

// Listed by name.
void PrintTo(const SpriteBatchCase& c, std::ostream* os) {
    *os << c.name;
}

class SpriteBatchTest : public GlSceneTest,
                        public ::testing::WithParamInterface<SpriteBatchCase> {};

TEST_P(SpriteBatchTest, ThreeHundredSpritesCostOneDrawCallPerTextureChange) {
    const SpriteBatchCase c = GetParam();
    // The sprites share these textures. A texture made for each sprite would end the run every
    // time, and the case with one texture could not come down to a single call.
    const std::shared_ptr<pf::Texture> textures[2] = {solidTexture(16, 16, kRed),
                                                      solidTexture(16, 16, kBlue)};
    for (int i = 0; i < 300; ++i) {
        auto sprite = pf::Sprite::createWithTexture(textures[i % c.textures]);
        // Sprites of 16 units stand 24 apart, and the last centre is at (708, 228), so all of them
        // lie inside the window and none can drop out of the count.
        sprite->setPosition(static_cast<float>(i % 30) * 24 + 12,
                            static_cast<float>(i / 30) * 24 + 12);
        scene->add(std::move(sprite));
    }
    // The picture is not needed here; the frame is drawn for its draw call count.
    drawFrame();
    EXPECT_EQ(renderer->drawCallsLastFrame(), c.drawCalls);
}

INSTANTIATE_TEST_SUITE_P(Sprites, SpriteBatchTest,
                         ::testing::Values(SpriteBatchCase{"OneTexture", 1, 1},
                                           SpriteBatchCase{"AlternatingTextures", 2, 300}),
                         CaseName());

}  // namespace
