// Which shape a sprite goes into the draw list as: its outline where leaving the rest of
// the quad out can change no pixel, its quad otherwise; and the frames that go with both.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace {

// Units run upwards and v downwards, so the bottom corners (y = 0) have v = 1.
const pf::Vertex kQuad[4] = {{0, 0, 0, 1, 255, 255, 255, 255},
                             {10, 0, 1, 1, 255, 255, 255, 255},
                             {10, 10, 1, 0, 255, 255, 255, 255},
                             {0, 10, 0, 0, 255, 255, 255, 255}};
// The same square with 3 units cut off each corner. Texture coordinates follow the quad's mapping,
// u = x / 10 and v = 1 - y / 10, so (10, 3) gets (1, 0.7) and the picture does not shift between
// the two shapes.
const pf::Vertex kOctagon[8] = {
    {3, 0, 0.3f, 1, 255, 255, 255, 255},  {7, 0, 0.7f, 1, 255, 255, 255, 255},
    {10, 3, 1, 0.7f, 255, 255, 255, 255}, {10, 7, 1, 0.3f, 255, 255, 255, 255},
    {7, 10, 0.7f, 0, 255, 255, 255, 255}, {3, 10, 0.3f, 0, 255, 255, 255, 255},
    {0, 7, 0, 0.3f, 255, 255, 255, 255},  {0, 3, 0, 0.7f, 255, 255, 255, 255}};

struct ShapeCase {
    const char* name;
    pf::BlendFunc blend;
    std::function<void(pf::DrawList&)> before;  // what the list holds first
    bool tight;
};

// The result is source times destination, so a clear texel turns the pixel under it to zero.
// Leaving out the quad's clear corners would therefore change the picture, and the quad must stay.
const pf::BlendFunc kMultiply{0x0306 /* DST_COLOR */, pf::BlendFunc::kZero};

const ShapeCase kCases[] = {
    {"normal blend", pf::BlendFunc::normal(), [](pf::DrawList&) {}, true},
    {"additive blend", pf::BlendFunc::additive(), [](pf::DrawList&) {}, true},
    {"erasing blend", pf::BlendFunc::erase(), [](pf::DrawList&) {}, true},
    {"a blend that darkens under clear texels", kMultiply, [](pf::DrawList&) {}, false},
    {"a blend that replaces",
     {pf::BlendFunc::kOne, pf::BlendFunc::kZero},
     [](pf::DrawList&) {},
     false},
    {"tight shapes off", pf::BlendFunc::normal(), [](pf::DrawList& l) { l.setTightShapes(false); },
     false},
    {"writing a mask", pf::BlendFunc::normal(), [](pf::DrawList& l) { l.beginStencil(0.5f); },
     false},
    {"clipped by the mask", pf::BlendFunc::normal(),
     [](pf::DrawList& l) {
         // Once beginClipped follows, the mask is finished and sprites are only drawn through it,
         // so the outline is allowed again.
         l.beginStencil(0.5f);
         l.beginClipped();
     },
     true},
    {"an inner clip ended inside an outer mask", pf::BlendFunc::normal(),
     [](pf::DrawList& l) {
         // Two masks are opened and only the inner one is clipped and ended. That leaves the list
         // writing the outer mask, where sprites stay quads.
         l.beginStencil(1);
         l.beginStencil(1);
         l.beginClipped();
         l.endClip();
     },
     false},
    {"a mask left open on another target", pf::BlendFunc::normal(),
     [](pf::DrawList& l) {
         // The open mask belongs to the target it was begun on, so after the switch a sprite is
         // drawn normally and may be tight.
         l.beginStencil(1);
         l.setTarget(nullptr, 10, 10);
     },
     true},
};

TEST(DrawListShapesTest, ASpriteIsItsOutlineOnlyWhereThatChangesNoPixel) {
    const auto texture = pf::Texture::renderTarget(10, 10, "t");
    for (const ShapeCase& c : kCases) {
        pf::DrawList list;
        c.before(list);
        list.addSprite(texture, c.blend, kQuad, kOctagon);
        const pf::DrawCommand& command = list.commands().back();
        EXPECT_EQ(command.tight, c.tight) << c.name;
        EXPECT_EQ(list.vertices().size(), c.tight ? 8u : 4u) << c.name;
        EXPECT_EQ(command.indexCount, c.tight ? 18u : 6u) << c.name;  // a fan of 6 or 2
        // Whichever shape is drawn, the frames keep the quad's own four corners.
        ASSERT_EQ(list.frames().size(), 4u) << c.name;
        EXPECT_EQ(list.frames()[2], kQuad[2]) << c.name;
    }
}

// Runs of one texture and blend stay one command whatever their shapes; frames and
// indices follow an appended list.
TEST(DrawListShapesTest, OutlinesAndQuadsShareRunsAndFrames) {
    const auto texture = pf::Texture::renderTarget(10, 10, "t");
    pf::DrawList list;
    list.addQuad(texture, pf::BlendFunc::normal(), kQuad);
    list.addSprite(texture, pf::BlendFunc::normal(), kQuad, kOctagon);
    // A sprite with no outline goes in as its quad, adding 4 vertices and 6 indices.
    list.addSprite(texture, pf::BlendFunc::normal(), kQuad, {});
    ASSERT_EQ(list.drawCallCount(), 1u);
    // One outline is enough to mark the whole run tight, though quads stand before and after it.
    EXPECT_TRUE(list.commands()[0].tight);
    // Frames are counted in sprites here, not in corners: three sprites make 3, while frames()
    // holds 12 vertices.
    EXPECT_EQ(list.commands()[0].frameCount, 3u);
    EXPECT_EQ(list.commands()[0].indexCount, 6u + 18u + 6u);

    pf::DrawList other;
    // Another blend than the run above, so the appended sprite stays a command of its own and its
    // offsets can be checked.
    other.addSprite(texture, pf::BlendFunc::additive(), kQuad, kOctagon);
    list.append(other);
    const pf::DrawCommand& appended = list.commands().back();
    EXPECT_EQ(appended.firstFrame, 3u);
    EXPECT_EQ(appended.firstIndex, 30u);
    EXPECT_EQ(list.indices()[appended.firstIndex], 16u);  // past 4 + 8 + 4 vertices
    EXPECT_TRUE(appended.tight);
}

TEST(DrawListShapesTest, ListsDrawAlikeOnlyWhenEverythingMatches) {
    const auto texture = pf::Texture::renderTarget(10, 10, "t");
    // Same size and name as the first texture, so only its identity can tell the two apart.
    const auto other = pf::Texture::renderTarget(10, 10, "t");
    const auto build = [&](float x, const std::shared_ptr<pf::Texture>& t, pf::BlendFunc b) {
        pf::DrawList list;
        list.setTarget(nullptr, 768, 1024);
        pf::Vertex quad[4] = {kQuad[0], kQuad[1], kQuad[2], kQuad[3]};
        // Only the quad's corner moves, while the outline that is drawn stays the same. The lists
        // then differ in their frames alone, which drawsAs must still notice.
        quad[0].x = x;
        list.addSprite(t, b, quad, kOctagon);
        return list;
    };
    const pf::DrawList a = build(0, texture, pf::BlendFunc::normal());
    EXPECT_TRUE(a.drawsAs(build(0, texture, pf::BlendFunc::normal())));
    EXPECT_FALSE(a.drawsAs(build(0.5f, texture, pf::BlendFunc::normal()))) << "a frame moved";
    EXPECT_FALSE(a.drawsAs(build(0, other, pf::BlendFunc::normal()))) << "another texture";
    EXPECT_FALSE(a.drawsAs(build(0, texture, pf::BlendFunc::additive()))) << "another blend";
    EXPECT_FALSE(a.drawsAs(pf::DrawList())) << "nothing";
}

}  // namespace
