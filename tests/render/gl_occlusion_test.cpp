// Commands that cannot be seen are not drawn, and leaving them out changes no pixel: each
// case's frame is the same, pixel for pixel, with every command drawn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "platform/render/gl/GlRenderer.h"
#include "render/GlContext.h"
#include "render/RenderTestSupport.h"

namespace {

using namespace render_test;
using pf::BlendFunc;
using pf::DrawList;
using pf::Rect;

// A red sprite under test; every case draws it at kSprite unless it says otherwise.
const Rect kSprite(100, 100, 20, 20);
// A 200 x 200 canvas shown at (50, 50): the sprite lies under its canvas pixels 50..70.
constexpr float kCanvasSide = 200;
const Rect kCanvasShown(50, 50, kCanvasSide, kCanvasSide);

struct Scene {
    std::shared_ptr<pf::Texture> red = solidTexture(4, 4, kRed);
    std::shared_ptr<pf::Texture> blue = solidTexture(4, 4, kBlue);
    std::shared_ptr<pf::Texture> halfBlue = solidTexture(4, 4, {0, 0, 255, 128});
    std::shared_ptr<pf::Texture> canvas = pf::Texture::renderTarget(200, 200, "canvas");
    DrawList list;

    void window() { list.setTarget(nullptr, kWindowWidth, kWindowHeight); }
    // Fills the canvas with `alpha` blue, then erases `erased` (canvas units) from it.
    void paintCanvas(float alpha, const Rect* erased = nullptr) {
        list.setTarget(canvas, kCanvasSide, kCanvasSide);
        list.clearTarget({0, 0, 1, alpha});
        if (erased != nullptr) addRect(list, blue, BlendFunc::erase(), *erased);
    }
    void showCanvas() { addRect(list, canvas, BlendFunc::normal(), kCanvasShown, true); }
};

struct OcclusionCase {
    const char* name;
    std::function<void(Scene&)> build;
    size_t hidden;
    pf::Vec2 probe;  // a pixel (units) and what it shows
    pf::Color4B seen;
};

void PrintTo(const OcclusionCase& c, std::ostream* os) {
    *os << c.name;
}

// Bands across the canvas (canvas units, rows from its bottom), so that only the canvas's
// rows, taken the right way up, tell what stays opaque under the sprite.
const Rect kEraseOverSprite(0, 40, kCanvasSide, 40);
const Rect kEraseElsewhere(0, 150, kCanvasSide, 40);

const OcclusionCase kCases[] = {
    {"CoveredByAnOpaqueImage",
     [](Scene& s) {
         s.window();
         addRect(s.list, s.red, BlendFunc::normal(), kSprite);
         addRect(s.list, s.blue, BlendFunc::normal(), Rect(50, 50, 100, 100));
     },
     1,
     {110, 110},
     kBlue},
    {"PartlyCovered",
     [](Scene& s) {
         s.window();
         addRect(s.list, s.red, BlendFunc::normal(), kSprite);
         addRect(s.list, s.blue, BlendFunc::normal(), Rect(50, 50, 65, 100));
     },
     0,
     {117, 110},
     kRed},
    {"UnderATranslucentImage",
     [](Scene& s) {
         s.window();
         addRect(s.list, s.red, BlendFunc::normal(), kSprite);
         addRect(s.list, s.halfBlue, BlendFunc::normal(), Rect(50, 50, 100, 100));
     },
     0,
     {110, 110},
     {127, 0, 128, 255}},
    {"UnderAnAdditiveImage",
     [](Scene& s) {
         s.window();
         addRect(s.list, s.red, BlendFunc::normal(), kSprite);
         addRect(s.list, s.blue, BlendFunc::additive(), Rect(50, 50, 100, 100));
     },
     0,
     {110, 110},
     {255, 0, 255, 255}},
    {"OverTheCover",
     [](Scene& s) {
         s.window();
         addRect(s.list, s.blue, BlendFunc::normal(), Rect(50, 50, 100, 100));
         addRect(s.list, s.red, BlendFunc::normal(), kSprite);
     },
     0,
     {110, 110},
     kRed},
    {"OutsideTheWindow",
     [](Scene& s) {
         s.window();
         addRect(s.list, s.red, BlendFunc::normal(), Rect(kWindowWidth + 10, 100, 20, 20));
     },
     1,
     {110, 110},
     kBlack},
    {"FadedOut",
     [](Scene& s) {
         s.window();
         addRect(s.list, s.blue, BlendFunc::normal(), Rect(50, 50, 100, 100));
         const Rect r = kSprite;
         const pf::Vertex faded[4] = {{r.minX(), r.minY(), 0, 1, 0, 0, 0, 0},
                                      {r.maxX(), r.minY(), 1, 1, 0, 0, 0, 0},
                                      {r.maxX(), r.maxY(), 1, 0, 0, 0, 0, 0},
                                      {r.minX(), r.maxY(), 0, 0, 0, 0, 0, 0}};
         s.list.addQuad(s.red, BlendFunc::normal(), faded);
     },
     1,
     {110, 110},
     kBlue},
    {"UnderAnOpaqueCanvas",
     [](Scene& s) {
         s.paintCanvas(1);
         s.window();
         addRect(s.list, s.red, BlendFunc::normal(), kSprite);
         s.showCanvas();
     },
     1,
     {110, 110},
     kBlue},
    {"UnderACanvasErasedOverIt",
     [](Scene& s) {
         s.paintCanvas(1, &kEraseOverSprite);
         s.window();
         addRect(s.list, s.red, BlendFunc::normal(), kSprite);
         s.showCanvas();
     },
     0,
     {110, 110},
     kRed},
    {"UnderACanvasErasedElsewhere",
     [](Scene& s) {
         s.paintCanvas(1, &kEraseElsewhere);
         s.window();
         addRect(s.list, s.red, BlendFunc::normal(), kSprite);
         s.showCanvas();
     },
     1,
     {110, 110},
     kBlue},
    {"UnderATranslucentCanvas",
     [](Scene& s) {
         s.paintCanvas(0.5f);
         s.window();
         addRect(s.list, s.red, BlendFunc::normal(), kSprite);
         s.showCanvas();
     },
     0,
     {110, 110},
     {127, 0, 128, 255}},
};

class OcclusionTest : public ::testing::TestWithParam<OcclusionCase> {
  protected:
    void SetUp() override {
        REQUIRE_GL_CONTEXT();
        renderer = std::make_unique<pf::GlRenderer>();
        ASSERT_TRUE(renderer->isReady());
    }

    pf::Image drawFrame(const DrawList& list, bool skipsHidden) {
        renderer->setHiddenLayersSkipped(skipsHidden);
        renderer->beginFrame(kWindowWidth, kWindowHeight);
        renderer->render(list);
        renderer->endFrame();
        return renderer->readWindow();
    }

    std::unique_ptr<pf::GlRenderer> renderer;
};

TEST_P(OcclusionTest, WhatCannotBeSeenIsNotDrawnAndThePictureStays) {
    const OcclusionCase& c = GetParam();
    Scene scene;
    c.build(scene);
    const pf::Image everything = drawFrame(scene.list, false);
    EXPECT_EQ(renderer->hiddenLastFrame(), 0u);
    const size_t drawCalls = renderer->drawCallsLastFrame();
    const pf::Image seen = drawFrame(scene.list, true);
    EXPECT_EQ(renderer->hiddenLastFrame(), c.hidden);
    EXPECT_EQ(renderer->drawCallsLastFrame(), drawCalls - c.hidden);
    expectSamePixels(everything, seen, c.name, "with every command drawn", "with hidden ones left");
    const int row = kWindowHeight - 1 - static_cast<int>(c.probe.y);
    EXPECT_TRUE(pixelIs(seen, static_cast<int>(c.probe.x), row, c.seen));
}

INSTANTIATE_TEST_SUITE_P(Layers, OcclusionTest, ::testing::ValuesIn(kCases), CaseName());

}  // namespace
