// What changed between two frames: the boxes of the shapes that changed, each its own box
// (not one box round them all), or the whole window for what reaches beyond its shapes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/FrameDamage.h"
#include "platform/render/Texture.h"

namespace {

using pf::DrawList;
using pf::FrameDamage;
using pf::PixelBox;

constexpr float kSide = 400;  // the window: 400 x 400 units, one pixel each
const pf::OcclusionTarget kWindow{400, 400, 1, 1};

std::shared_ptr<pf::Texture> solid(const char* name) {
    return pf::Texture::fromImage(pf::Image::filled(4, 4, {255, 255, 255, 255}), name);
}

void addBox(DrawList& list, const std::shared_ptr<pf::Texture>& texture, float x, float y,
            float side) {
    const pf::Vertex corners[4] = {{x, y, 0, 1, 255, 255, 255, 255},
                                   {x + side, y, 1, 1, 255, 255, 255, 255},
                                   {x + side, y + side, 1, 0, 255, 255, 255, 255},
                                   {x, y + side, 0, 0, 255, 255, 255, 255}};
    list.addQuad(texture, pf::BlendFunc::normal(), corners);
}

// A window with a background and two small sprites, one at (x, 300).
struct Frame {
    std::shared_ptr<pf::Texture> background = solid("background");
    std::shared_ptr<pf::Texture> sprite = solid("sprite");
    std::shared_ptr<pf::Texture> other = solid("other");
    std::shared_ptr<pf::Texture> canvas = pf::Texture::renderTarget(8, 8, "canvas");

    DrawList build(float x, pf::Color4F clear = {0, 0, 0, 1}, bool clipped = false,
                   float maskX = 100) const {
        DrawList list;
        list.setTarget(nullptr, kSide, kSide);
        list.clearTarget(clear);
        addBox(list, background, 0, 0, kSide);
        addBox(list, other, 20, 20, 10);
        addBox(list, canvas, 200, 200, 8);
        if (clipped) {
            list.beginStencil(0.5f);
            addBox(list, other, maskX, 100, 50);
            list.beginClipped();
        }
        addBox(list, sprite, x, 300, 10);
        if (clipped) list.endClip();
        return list;
    }
};

bool contains(const std::vector<PixelBox>& boxes, const PixelBox& inner) {
    for (const PixelBox& b : boxes) {
        if (b.left <= inner.left && b.bottom <= inner.bottom && b.right >= inner.right &&
            b.top >= inner.top) {
            return true;
        }
    }
    return false;
}

const FrameDamage::CanvasChanged kNoCanvas = [](const pf::Texture&) { return false; };

TEST(FrameDamageTest, TheFirstFrameIsWholeAndAnUnchangedOneHasNoBoxes) {
    Frame f;
    FrameDamage damage;
    EXPECT_TRUE(damage.next(f.build(50), kWindow, kNoCanvas).whole);
    const FrameDamage::Result same = damage.next(f.build(50), kWindow, kNoCanvas);
    EXPECT_FALSE(same.whole);
    EXPECT_TRUE(same.boxes.empty());
}

// A sprite moved far: where it was and where it is, two boxes a pixel wider all round.
TEST(FrameDamageTest, AMovedSpriteDamagesWhereItWasAndWhereItIs) {
    Frame f;
    FrameDamage damage;
    damage.next(f.build(50), kWindow, kNoCanvas);
    const FrameDamage::Result moved = damage.next(f.build(300), kWindow, kNoCanvas);
    ASSERT_FALSE(moved.whole);
    ASSERT_EQ(moved.boxes.size(), 2u);
    EXPECT_TRUE(contains(moved.boxes, {49, 299, 61, 311}));
    EXPECT_TRUE(contains(moved.boxes, {299, 299, 311, 311}));
}

struct WholeCase {
    const char* name;
    std::function<DrawList(const Frame&)> next;
};

const WholeCase kWholeCases[] = {
    {"another clear colour",
     [](const Frame& f) {
         return f.build(50, {1, 0, 0, 1});
     }},
    {"a clip appears",
     [](const Frame& f) {
         return f.build(50, {0, 0, 0, 1}, true);
     }},
    {"a mask moves",
     [](const Frame& f) {
         return f.build(50, {0, 0, 0, 1}, true, 110);
     }},
    {"another target in the list",
     [](const Frame& f) {
         DrawList list = f.build(50);
         list.setTarget(f.canvas, 8, 8);
         return list;
     }},
};

TEST(FrameDamageTest, WhatReachesBeyondItsShapesDamagesTheWholeWindow) {
    for (const WholeCase& c : kWholeCases) {
        Frame f;
        FrameDamage damage;
        // The mask's case starts from a frame with the clip.
        const bool clipped = std::string(c.name) == "a mask moves";
        damage.next(f.build(50, {0, 0, 0, 1}, clipped), kWindow, kNoCanvas);
        EXPECT_TRUE(damage.next(c.next(f), kWindow, kNoCanvas).whole) << c.name;
    }
}

TEST(FrameDamageTest, ACanvasDrawnIntoDamagesWhereItIsShown) {
    Frame f;
    FrameDamage damage;
    damage.next(f.build(50), kWindow, kNoCanvas);
    const FrameDamage::Result r = damage.next(
        f.build(50), kWindow, [&](const pf::Texture& t) { return &t == f.canvas.get(); });
    ASSERT_FALSE(r.whole);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_TRUE(contains(r.boxes, {199, 199, 209, 209}));
}

TEST(FrameDamageTest, ManyBoxesAreMergedDownToTheMostAndCoverEveryOne) {
    std::vector<PixelBox> boxes;
    for (int i = 0; i < 40; ++i) {
        const int x = (i * 97) % 380;
        const int y = (i * 61) % 380;
        boxes.push_back({x, y, x + 6, y + 6});
    }
    const std::vector<PixelBox> merged = FrameDamage::merge(boxes);
    EXPECT_LE(merged.size(), FrameDamage::kMostBoxes);
    EXPECT_GT(merged.size(), 1u);
    for (const PixelBox& b : boxes) EXPECT_TRUE(contains(merged, b));
    // Overlapping boxes become one.
    EXPECT_EQ(FrameDamage::merge({{0, 0, 10, 10}, {5, 5, 15, 15}}).size(), 1u);
}

}  // namespace
