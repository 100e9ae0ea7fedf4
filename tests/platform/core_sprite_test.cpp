#include <gtest/gtest.h>

#include <set>

#include "core_fixtures.h"
#include "platform/core/ClippingNode.h"
#include "platform/core/Sprite.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"

namespace {

TEST(SpriteTest, TakesItsSizeFromTheImageAndFollowsANewOne) {
    test::Harness h(coreFixtures());
    auto sprite = pf::Sprite::create("box_40x20.png");
    EXPECT_EQ(sprite->contentSize(), pf::Size(40, 20));
    sprite->setBlendFunc(pf::BlendFunc::additive());
    sprite->setTexture("button_100x60.png");
    EXPECT_EQ(sprite->contentSize(), pf::Size(100, 60));
    EXPECT_EQ(sprite->file(), "button_100x60.png");
    EXPECT_EQ(sprite->blendFunc(), pf::BlendFunc::additive());
    EXPECT_EQ(h.logCapture().count("texture"), 0u);
}

TEST(SpriteTest, MissingOrBrokenImageGivesAnEmptySpriteAndOneLineNamingIt) {
    for (const char* file : {"no_such_image.png", "broken.png"}) {
        test::Harness h(coreFixtures());
        auto scene = pf::Scene::create();
        auto* sprite = scene->add(pf::Sprite::create(file));
        h.run(std::move(scene));
        h.step();
        EXPECT_EQ(sprite->contentSize(), pf::Size(0, 0)) << file;
        EXPECT_EQ(sprite->texture(), nullptr) << file;
        EXPECT_EQ(h.director().lastFrame().drawCallCount(), 0u) << file;
        ASSERT_EQ(h.log().size(), 1u) << h.logCapture().text();
        EXPECT_EQ(h.log()[0].rfind("texture: ", 0), 0u) << h.log()[0];
        EXPECT_NE(h.log()[0].find(file), std::string::npos) << h.log()[0];
    }
}

TEST(SpriteTest, DrawsAQuadWithPremultipliedTintAndOpacity) {
    test::Harness h(coreFixtures());
    auto scene = pf::Scene::create();
    auto* sprite = scene->add(pf::Sprite::create("box_40x20.png"));
    sprite->setPosition(100, 200);
    sprite->setColor({255, 128, 0, 255});
    sprite->setOpacity(51);
    h.run(std::move(scene));
    h.step();
    const auto& list = h.director().lastFrame();
    ASSERT_EQ(list.drawCallCount(), 1u);
    ASSERT_EQ(list.vertices().size(), 4u);
    const pf::Vertex& bottomLeft = list.vertices()[0];
    const pf::Vertex& topRight = list.vertices()[2];
    EXPECT_EQ(bottomLeft.x, 80);
    EXPECT_EQ(bottomLeft.y, 190);
    EXPECT_EQ(topRight.x, 120);
    EXPECT_EQ(topRight.y, 210);
    EXPECT_EQ(bottomLeft.v, 1.0f);  // the image's bottom row
    EXPECT_EQ(topRight.v, 0.0f);
    EXPECT_EQ(bottomLeft.r, 51);
    EXPECT_EQ(bottomLeft.g, 26);
    EXPECT_EQ(bottomLeft.b, 0);
    EXPECT_EQ(bottomLeft.a, 51);
    EXPECT_EQ(sprite->opacity(), 51);
}

TEST(SpriteTest, InvisibleNodesAndTheirChildrenAreNotDrawn) {
    test::Harness h(coreFixtures());
    auto scene = pf::Scene::create();
    auto* parent = scene->add(pf::Sprite::create("box_40x20.png"));
    parent->addChild(pf::Sprite::create("frame_1.png"));
    h.run(std::move(scene));
    parent->setVisible(false);
    h.step();
    EXPECT_EQ(h.director().lastFrame().drawCallCount(), 0u);
}

TEST(TextureCacheTest, LoadsEachFileOnceUntilEmptied) {
    test::Harness h(coreFixtures());
    pf::TextureCache& cache = h.director().textureCache();
    auto first = cache.load("box_40x20.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.load("box_40x20.png"), first);
    EXPECT_EQ(cache.size(), 1u);
    cache.removeAll();
    EXPECT_EQ(cache.size(), 0u);
    auto again = cache.load("box_40x20.png");
    EXPECT_NE(again, first);
    EXPECT_NE(again->id(), first->id());
    EXPECT_EQ(first->width(), 40);  // the old one lives on with its users
}

TEST(TextureTest, IdsNeverRepeatAndDestroyedOnesAreReported) {
    pf::Texture::takeReleasedIds();
    std::set<std::uint64_t> ids;
    std::uint64_t dropped = 0;
    for (int i = 0; i < 5; ++i) {
        auto t = pf::Texture::renderTarget(4, 4, "canvas");
        EXPECT_TRUE(ids.insert(t->id()).second);
        if (i == 2) dropped = t->id();
    }
    const auto released = pf::Texture::takeReleasedIds();
    EXPECT_EQ(released.size(), 5u);
    EXPECT_NE(std::find(released.begin(), released.end(), dropped), released.end());
    EXPECT_TRUE(pf::Texture::takeReleasedIds().empty());
}

TEST(TextureTest, PremultipliesItsPixels) {
    const pf::Image image{2, 1, {200, 100, 50, 128, 10, 20, 30, 255}};
    auto t = pf::Texture::fromImage(image, "two");
    EXPECT_EQ(t->pixels(), (std::vector<std::uint8_t>{100, 50, 25, 128, 10, 20, 30, 255}));
    EXPECT_FALSE(t->isRenderTarget());
    pf::NullRenderer null;
    const pf::Image read = null.readTarget(*pf::Texture::renderTarget(3, 2, "c"));
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.rgba, std::vector<std::uint8_t>(24, 0));
}

TEST(DrawListTest, MergesConsecutiveQuadsOfOneTextureAndBlend) {
    auto a = pf::Texture::renderTarget(1, 1, "a");
    auto b = pf::Texture::renderTarget(1, 1, "b");
    const pf::Vertex q[4] = {};
    pf::DrawList list;
    list.addQuad(a, pf::BlendFunc::normal(), q);
    list.addQuad(a, pf::BlendFunc::normal(), q);
    list.addQuad(a, pf::BlendFunc::additive(), q);
    list.addQuad(b, pf::BlendFunc::additive(), q);
    list.beginStencil(0.5f);
    list.addQuad(b, pf::BlendFunc::additive(), q);
    list.beginClipped();
    list.addQuad(b, pf::BlendFunc::additive(), q);
    list.endClip();
    EXPECT_EQ(list.drawCallCount(), 5u);
    ASSERT_EQ(list.commands().size(), 8u);
    EXPECT_EQ(list.commands()[0].indexCount, 12u);
    EXPECT_EQ(list.commands()[1].firstIndex, 12u);
    EXPECT_EQ(list.indices().size(), 36u);
    EXPECT_EQ(list.indices()[6], 4u);  // the second quad's first corner

    pf::DrawList other;
    other.addQuad(a, pf::BlendFunc::normal(), q);
    list.append(other);
    EXPECT_EQ(list.commands().back().firstIndex, 36u);
    EXPECT_EQ(list.indices().back(), 27u);  // 24 vertices before, the last of 0 2 3
}

TEST(ClippingNodeTest, DrawsTheStencilAsAMaskBeforeTheChildren) {
    test::Harness h(coreFixtures());
    auto scene = pf::Scene::create();
    auto clip = pf::ClippingNode::create(pf::Sprite::create("frame_1.png"));
    clip->setAlphaThreshold(0.0f);
    clip->setPosition(50, 0);
    clip->stencil()->setPosition(5, 5);
    clip->addChild(pf::Sprite::create("box_40x20.png"));
    scene->addChild(std::move(clip));
    scene->addChild(pf::ClippingNode::create(nullptr))->addChild(pf::Sprite::create("frame_2.png"));
    h.run(std::move(scene));
    h.step();

    std::vector<pf::DrawOp> ops;
    for (const auto& c : h.director().lastFrame().commands()) ops.push_back(c.op);
    using Op = pf::DrawOp;
    EXPECT_EQ(ops, (std::vector<Op>{Op::SetTarget, Op::Clear, Op::BeginStencil, Op::Triangles,
                                    Op::BeginClipped, Op::Triangles, Op::EndClip, Op::Triangles}));
    const auto& list = h.director().lastFrame();
    EXPECT_EQ(list.commands()[2].alphaThreshold, 0.0f);
    EXPECT_EQ(list.vertices()[0].x, 50.0f);  // the stencil's corner in the clipping node's space
    EXPECT_EQ(list.commands()[3].texture->name(), "frame_1.png");
    EXPECT_EQ(list.commands()[7].texture->name(), "frame_2.png");
}

}  // namespace
