/*
 * Draws hand-built draw lists through the GL renderer and checks the pixels it reads back or, for
 * batching, the number of draw calls. A test fills a DrawList in the order things are to happen
 * (target, clears or clip commands, rectangles) and passes it to drawFrame, which runs one whole
 * frame and returns the window as an image. Lists measure upwards from the bottom and images count
 * rows downwards from the top, so expected rows go through rowOf. The last test works without the
 * fixture, because it needs a renderer built while no context is current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "platform/io/LogCapture.h"
#include "platform/render/gl/GlRenderer.h"
#include "render/GlContext.h"
#include "render/RenderTestSupport.h"

namespace {

using namespace render_test;
using pf::BlendFunc;
using pf::DrawList;
using pf::Rect;

// Googletest makes a new fixture for each test, so the renderer, its draw call count and its GL
// state start afresh every time.
class GlRendererTest : public ::testing::Test {
  protected:
    // The context has to be there before the renderer is built, because a renderer made without
    // one never gets ready. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        REQUIRE_GL_CONTEXT();
        renderer = std::make_unique<pf::GlRenderer>();
        ASSERT_TRUE(renderer->isReady());
    }

    // One frame of `list` in the 768 x 1024 window, read back.
    pf::Image drawFrame(const DrawList& list) {
        // The frame gets the window's size in pixels, whatever units the list uses. The window is
        // read after endFrame, when the frame is complete.
        renderer->beginFrame(kWindowWidth, kWindowHeight);
        renderer->render(list);
        renderer->endFrame();
        return renderer->readWindow();
    }

    // A null target means the window. The unit size is what the list's coordinates are measured
    // against: the default gives one unit per pixel.
    static DrawList windowList(float unitWidth = kWindowWidth, float unitHeight = kWindowHeight) {
        DrawList list;
        list.setTarget(nullptr, unitWidth, unitHeight);
        return list;
    }

    std::unique_ptr<pf::GlRenderer> renderer;
};

// Rows of the window image count from the top; units count from the bottom.
int rowOf(float unitTop) {
    // Takes the top edge of a rectangle, not its bottom. One at y 200 with height 10 ends at 210,
    // so its first image row is 1024 - 210 = 814. The cast drops fractions, so pass edges that
    // fall on whole pixels.
    return kWindowHeight - static_cast<int>(unitTop);
}

TEST_F(GlRendererTest, QuadCoversExactlyItsPixels) {
    DrawList list = windowList();
    addRect(list, solidTexture(10, 10, kRed), BlendFunc::normal(), Rect(100, 200, 10, 10));
    const pf::Image frame = drawFrame(list);
    const int top = rowOf(210);
    EXPECT_TRUE(regionIs(frame, 100, top, 10, 10, kRed));
    // The pixels just outside each side must stay black, so a quad shifted or grown by a single
    // pixel fails.
    EXPECT_TRUE(pixelIs(frame, 99, top, kBlack));
    EXPECT_TRUE(pixelIs(frame, 110, top, kBlack));
    EXPECT_TRUE(pixelIs(frame, 100, top - 1, kBlack));
    EXPECT_TRUE(pixelIs(frame, 100, top + 10, kBlack));
}

// The list's clear of the window, before anything is drawn, gives the frame its colour;
// one after some drawing covers it.
TEST_F(GlRendererTest, TheWindowIsClearedInTheColourTheListAsks) {
    DrawList first = windowList();
    first.clearTarget({0, 1, 0, 1});
    addRect(first, solidTexture(10, 10, kRed), BlendFunc::normal(), Rect(100, 200, 10, 10));
    const pf::Image cleared = drawFrame(first);
    EXPECT_TRUE(regionIs(cleared, 100, rowOf(210), 10, 10, kRed));
    // Two opposite corners stand for the rest of the window, far from the red square.
    EXPECT_TRUE(pixelIs(cleared, 0, 0, kGreen));
    EXPECT_TRUE(pixelIs(cleared, kWindowWidth - 1, kWindowHeight - 1, kGreen));

    // Here the clear comes after the square and has to hide it, so the whole window is expected
    // blue.
    DrawList later = windowList();
    addRect(later, solidTexture(10, 10, kRed), BlendFunc::normal(), Rect(100, 200, 10, 10));
    later.clearTarget({0, 0, 1, 1});
    EXPECT_TRUE(regionIs(drawFrame(later), 0, 0, kWindowWidth, kWindowHeight, kBlue));

    // A frame of nothing is black again, whatever the last frame's clear was.
    EXPECT_TRUE(regionIs(drawFrame(windowList()), 0, 0, kWindowWidth, kWindowHeight, kBlack));
}

TEST_F(GlRendererTest, WindowUnitsAreStretchedOverTheFramePixels) {
    // The window is 384 x 512 units, so a unit is two pixels: the 5 x 5 rectangle at (50, 100)
    // becomes 10 x 10 pixels at (100, 200), with its top at 210.
    DrawList list = windowList(kWindowWidth / 2.0f, kWindowHeight / 2.0f);
    addRect(list, solidTexture(4, 4, kGreen), BlendFunc::normal(), Rect(50, 100, 5, 5));
    const pf::Image frame = drawFrame(list);
    EXPECT_TRUE(regionIs(frame, 100, rowOf(210), 10, 10, kGreen));
    EXPECT_TRUE(pixelIs(frame, 110, rowOf(210), kBlack));
}

TEST_F(GlRendererTest, CanvasReadsBackUprightAndShowsUprightFlipped) {
    // One list fills the canvas and then draws it on the window, so the commands must run in list
    // order. The two bands differ from top to bottom, which makes an upside-down result visible.
    auto canvas = pf::Texture::renderTarget(64, 32, "canvas");
    DrawList list;
    list.setTarget(canvas, 64, 32);
    list.clearTarget({0, 0, 0, 0});
    addRect(list, pf::Texture::fromImage(twoBands(64, 32, 16, kRed, kBlue), "bands"),
            BlendFunc::normal(), Rect(0, 0, 64, 32));
    list.setTarget(nullptr, kWindowWidth, kWindowHeight);
    addRect(list, canvas, BlendFunc::normal(), Rect(0, 0, 64, 32), /*flipV=*/true);
    const pf::Image frame = drawFrame(list);

    // The canvas keeps its content after the frame, so it can be read separately from the window.
    const pf::Image read = renderer->readTarget(*canvas);
    ASSERT_EQ(read.width, 64);
    ASSERT_EQ(read.height, 32);
    EXPECT_TRUE(regionIs(read, 0, 0, 64, 16, kRed));
    EXPECT_TRUE(regionIs(read, 0, 16, 64, 16, kBlue));
    EXPECT_TRUE(regionIs(frame, 0, rowOf(32), 64, 16, kRed));
    EXPECT_TRUE(regionIs(frame, 0, rowOf(16), 64, 16, kBlue));
}

TEST_F(GlRendererTest, EraseBrushClearsTheCanvasAndTheLayerBelowShowsThrough) {
    // Capturing starts before any drawing, so that a message about the unusual blend factor below
    // would be counted at the end.
    pf::LogCapture log;
    auto canvas = pf::Texture::renderTarget(64, 64, "face");
    DrawList list;
    list.setTarget(canvas, 64, 64);
    list.clearTarget({0, 1, 0, 1});
    addRect(list, solidTexture(4, 4, kWhite), BlendFunc::erase(), Rect(8, 8, 16, 16));
    addRect(list, solidTexture(4, 4, {255, 255, 255, 128}), BlendFunc::erase(),
            Rect(40, 40, 16, 16));
    // The spa's canvas asks for destination factor 0x88F0, which is no blend factor.
    list.setTarget(nullptr, kWindowWidth, kWindowHeight);
    addRect(list, solidTexture(4, 4, kBlue), BlendFunc::normal(), Rect(0, 0, 64, 64));
    addRect(list, canvas, BlendFunc{BlendFunc::kZero, 0x88F0}, Rect(0, 0, 64, 64), true);
    const pf::Image frame = drawFrame(list);
    const pf::Image read = renderer->readTarget(*canvas);

    // The canvas is 64 high and read from the top: the brush at y 8 to 24 is found in rows 40 to
    // 55, the one at y 40 to 56 in rows 8 to 23.
    EXPECT_TRUE(regionIs(read, 8, 40, 16, 16, kClear));
    // A brush of alpha 128 takes about half of the alpha, 255 - 128 = 127, and leaves the green as
    // it was. Over the blue in the window this gives about 127 green and 128 blue.
    EXPECT_TRUE(regionIs(read, 40, 8, 16, 16, {0, 255, 0, 127}, 3));
    EXPECT_TRUE(regionIs(read, 30, 30, 4, 4, kGreen));
    EXPECT_TRUE(regionIs(frame, 8, rowOf(24), 16, 16, kBlue));
    EXPECT_TRUE(regionIs(frame, 40, rowOf(56), 16, 16, {0, 127, 128, 255}, 3));
    EXPECT_TRUE(regionIs(frame, 30, rowOf(34), 4, 4, kGreen));
    EXPECT_EQ(log.count("render"), 0u) << log.text();
}

// A 30 x 10 mask: columns 0-9 have alpha 0, 10-19 alpha 100, 20-29 alpha 200.
std::shared_ptr<pf::Texture> bandedMask() {
    // The fill already gives columns 0-9 their alpha of 0, so the loop starts at column 10.
    pf::Image mask = pf::Image::filled(30, 10, {255, 255, 255, 0});
    for (int y = 0; y < 10; ++y) {
        for (int x = 10; x < 30; ++x) {
            mask.setPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(x < 20 ? 100 : 200)});
        }
    }
    return pf::Texture::fromImage(mask, "mask");
}

struct ThresholdCase {
    const char* name;
    float threshold;
    // Alpha 100 is about 0.39 and alpha 200 about 0.78, so a threshold of 0.5 lets just the last
    // band through. Alpha 0 is not above a threshold of 0 and stays hidden.
    bool shown[3];  // in the bands of alpha 0, 100 and 200
};

// Listed by name.
void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class ClipThresholdTest : public GlRendererTest,
                          public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ClipThresholdTest, ChildShowsOnlyWhereTheMaskAlphaIsAboveTheThreshold) {
    const ThresholdCase c = GetParam();
    DrawList list = windowList();
    // What is drawn after beginStencil forms the mask, what follows beginClipped is cut by it, and
    // endClip lifts it again.
    list.beginStencil(c.threshold);
    addRect(list, bandedMask(), BlendFunc::normal(), Rect(0, 0, 30, 10));
    list.beginClipped();
    // Ten columns wider than the mask, so that columns 30-39 show whether the clip also holds
    // beyond the mask's own quad.
    addRect(list, solidTexture(2, 2, kRed), BlendFunc::normal(), Rect(0, 0, 40, 10));
    list.endClip();
    addRect(list, solidTexture(2, 2, kGreen), BlendFunc::normal(), Rect(0, 10, 40, 10));
    const pf::Image frame = drawFrame(list);

    for (int band = 0; band < 3; ++band) {
        EXPECT_TRUE(regionIs(frame, band * 10, rowOf(10), 10, 10, c.shown[band] ? kRed : kBlack))
            << "band " << band;
    }
    EXPECT_TRUE(regionIs(frame, 30, rowOf(10), 10, 10, kBlack)) << "outside the mask";
    EXPECT_TRUE(regionIs(frame, 0, rowOf(20), 40, 10, kGreen)) << "after the clip ended";
}

INSTANTIATE_TEST_SUITE_P(Thresholds, ClipThresholdTest,
                         ::testing::Values(ThresholdCase{"Zero", 0.0f, {false, true, true}},
                                           ThresholdCase{"Half", 0.5f, {false, false, true}},
                                           // 1 keeps the mask's whole shape
                                           ThresholdCase{"One", 1.0f, {true, true, true}}),
                         CaseName());

// Red is drawn under both clips and lands on their overlap, columns 10-19. After one endClip the
// outer clip still holds, so blue fills columns 0-19, and after the second green is not cut at
// all.
TEST_F(GlRendererTest, NestedClipsIntersectAndEndOneLevelAtATime) {
    auto solid = solidTexture(2, 2, kWhite);
    DrawList list = windowList();
    list.beginStencil(0.0f);
    addRect(list, solid, BlendFunc::normal(), Rect(0, 0, 20, 20));  // outer: columns 0-19
    list.beginClipped();
    list.beginStencil(0.0f);
    addRect(list, solid, BlendFunc::normal(), Rect(10, 0, 20, 20));  // inner: columns 10-29
    list.beginClipped();
    addRect(list, solidTexture(2, 2, kRed), BlendFunc::normal(), Rect(0, 0, 40, 10));
    list.endClip();
    addRect(list, solidTexture(2, 2, kBlue), BlendFunc::normal(), Rect(0, 10, 40, 10));
    list.endClip();
    addRect(list, solidTexture(2, 2, kGreen), BlendFunc::normal(), Rect(0, 20, 40, 10));
    const pf::Image frame = drawFrame(list);

    // These columns lie inside the white outer mask, so black here also shows that drawing a mask
    // leaves no colour in the window.
    EXPECT_TRUE(regionIs(frame, 0, rowOf(10), 10, 10, kBlack));
    EXPECT_TRUE(regionIs(frame, 10, rowOf(10), 10, 10, kRed));
    EXPECT_TRUE(regionIs(frame, 20, rowOf(10), 20, 10, kBlack));
    EXPECT_TRUE(regionIs(frame, 0, rowOf(20), 20, 10, kBlue));
    EXPECT_TRUE(regionIs(frame, 20, rowOf(20), 20, 10, kBlack));
    EXPECT_TRUE(regionIs(frame, 0, rowOf(30), 40, 10, kGreen));
}

struct BatchCase {
    const char* name;
    // Both counts must be 1 or 2, since the test has two textures and two blends to choose from.
    int textures;  // the quads cycle through this many textures
    int blends;    // ... and this many blends
    size_t drawCalls;
};

// Listed by name.
void PrintTo(const BatchCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchTest : public GlRendererTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(BatchTest, OneDrawCallPerTextureOrBlendChange) {
    const BatchCase c = GetParam();
    const std::shared_ptr<pf::Texture> textures[2] = {solidTexture(2, 2, kRed),
                                                      solidTexture(2, 2, kBlue)};
    const BlendFunc blends[2] = {BlendFunc::normal(), BlendFunc::additive()};
    DrawList list = windowList();
    // The quads are 16 wide and 20 apart, so they do not overlap. Even so, alternating textures
    // must cost 300 calls: quads are joined with their direct neighbours in the list, not gathered
    // by texture.
    for (int i = 0; i < 300; ++i) {
        const float x = static_cast<float>(i % 30) * 20;
        const float y = static_cast<float>(i / 30) * 20;
        addRect(list, textures[i % c.textures], blends[i % c.blends], Rect(x, y, 16, 16));
    }
    drawFrame(list);
    EXPECT_EQ(renderer->drawCallsLastFrame(), c.drawCalls) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Quads, BatchTest,
                         ::testing::Values(BatchCase{"OneTexture", 1, 1, 1},
                                           BatchCase{"AlternatingTextures", 2, 1, 300},
                                           BatchCase{"AlternatingBlends", 1, 2, 300}),
                         CaseName());

TEST_F(GlRendererTest, CommandLargerThanSixteenBitIndicesStillDrawsEveryQuad) {
    DrawList list = windowList();
    auto red = solidTexture(1, 1, kRed);
    // A 16-bit index reaches 65536 vertices, which is 16384 quads of four. The 20000 quads
    // therefore need two draw calls, the second for the remaining 3616.
    constexpr int kQuads = 20000;  // 80000 vertices
    for (int i = 0; i < kQuads; ++i) {
        addRect(list, red, BlendFunc::normal(),
                Rect(static_cast<float>(i % 700), static_cast<float>(i / 700), 1, 1));
    }
    const pf::Image frame = drawFrame(list);
    EXPECT_EQ(renderer->drawCallsLastFrame(), 2u);
    // Besides the first and last quads, this looks at both sides of the split. A second call that
    // started at the wrong vertex would leave quad 16384 or 17000 black; quad 17000, for example,
    // is at column 200 in the row of units 24 to 25.
    for (int i : {0, 16383, 16384, 17000, kQuads - 1}) {
        EXPECT_TRUE(pixelIs(frame, i % 700, rowOf(static_cast<float>(i / 700 + 1)), kRed))
            << "quad " << i;
    }
}

TEST(GlRendererWithoutContext, LogsOnceAndReadsTransparentImages) {
    REQUIRE_GL_CONTEXT();
    // The context must be released before the renderer is constructed, as that is when it finds
    // out whether it can draw.
    pf::OffscreenGlContext::releaseCurrent();
    pf::LogCapture log;
    {
        // The inner block destroys the renderer while there is still no context, and before the
        // log is counted, so its destructor has to cope and keep quiet too.
        pf::GlRenderer renderer;
        EXPECT_FALSE(renderer.isReady());
        DrawList list;
        list.clearTarget({1, 1, 1, 1});
        renderer.beginFrame(10, 10);
        renderer.render(list);
        renderer.endFrame();
        // Reading still gives an image of the target's size, so callers get valid dimensions even
        // when nothing could be drawn.
        const pf::Image read = renderer.readTarget(*pf::Texture::renderTarget(8, 4, "c"));
        EXPECT_EQ(read.width, 8);
        EXPECT_EQ(read.height, 4);
        EXPECT_TRUE(regionIs(read, 0, 0, 8, 4, kClear, 0));
    }
    // One message has to cover the construction, the frame, the read and the destruction together.
    ASSERT_EQ(log.count("render"), 1u) << log.text();
    EXPECT_NE(log.text().find("context"), std::string::npos) << log.text();
    render_test::glContext();  // current again for the other tests
}

}  // namespace
