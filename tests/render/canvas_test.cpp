#include "platform/core/Canvas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Sprite.h"
#include "platform/io/LogCapture.h"
#include "platform/io/Png.h"
#include "render/GlScene.h"
#include "render/RenderTestSupport.h"
#include "render/TempFolder.h"

namespace {

using namespace render_test;

std::unique_ptr<pf::Sprite> spriteOf(const pf::Image& image, pf::Vec2 at) {
    auto sprite = pf::Sprite::createWithTexture(pf::Texture::fromImage(image, "test image"));
    sprite->setPosition(at);
    return sprite;
}

using CanvasTest = GlSceneTest;

// Beyond what the driver draws into, no canvas is made: no framebuffer, no picture read
// back (an empty image, which nothing can save as a photo), one line saying why.
TEST_F(CanvasTest, ACanvasLargerThanTheDriverDrawsIntoIsNotMade) {
    const int largest = director->renderer().largestTargetSide();
    EXPECT_GE(largest, 2048) << "GLES2 drivers draw into at least this much";
    pf::LogCapture log;
    auto canvas = pf::Canvas::create(largest + 1, 16);
    EXPECT_EQ(canvas->contentSize().width, 0);
    canvas->begin();
    canvas->visitInto(*spriteOf(pf::Image::filled(8, 8, kRed), {4, 4}));
    canvas->end();
    EXPECT_TRUE(canvas->readImage().empty());
    EXPECT_EQ(log.count("render"), 1u) << log.text();
}

TEST_F(CanvasTest, ReadsBackUprightAndShowsUpright) {
    auto canvas = pf::Canvas::create(32, 32);
    auto picture = spriteOf(twoBands(32, 32, 16, kRed, kBlue), {16, 16});
    canvas->begin();
    canvas->visitInto(*picture);
    canvas->end();
    const pf::Image read = canvas->readImage();
    EXPECT_TRUE(regionIs(read, 0, 0, 32, 16, kRed));
    EXPECT_TRUE(regionIs(read, 0, 16, 32, 16, kBlue));

    canvas->setPosition(200, 200);
    scene->add(std::move(canvas));
    const pf::Image frame = drawFrame();
    EXPECT_TRUE(regionIs(frame, 184, rowOf(216), 32, 16, kRed));
    EXPECT_TRUE(regionIs(frame, 184, rowOf(200), 32, 16, kBlue));
}

// The spa's face canvas: a copy of what lies below, erased by a brush; its display blend
// asks for a destination factor that is no blend factor.
TEST_F(CanvasTest, ErasedPixelsLetTheLayerBelowShowThrough) {
    scene->add(spriteOf(pf::Image::filled(64, 64, kBlue), {32, 32}), 0);
    pf::Canvas* canvas = scene->add(pf::Canvas::create(64, 64), 3);
    canvas->setPosition(32, 32);
    canvas->sprite()->setBlendFunc({pf::BlendFunc::kZero, 0x88F0});
    pf::Sprite* brush = scene->add(spriteOf(pf::Image::filled(16, 16, kWhite), {16, 48}), -1);
    brush->setBlendFunc(pf::BlendFunc::erase());

    canvas->clear({0, 1, 0, 1});
    canvas->begin();
    canvas->visitInto(*brush);
    canvas->end();
    director->flushRenderer();
    const pf::Image frame = drawFrame();

    EXPECT_TRUE(regionIs(frame, 8, rowOf(56), 16, 16, kBlue));
    EXPECT_TRUE(regionIs(frame, 24, rowOf(56), 40, 16, kGreen));
    EXPECT_TRUE(regionIs(frame, 0, rowOf(40), 64, 40, kGreen));
    const pf::Image read = canvas->readImage();
    EXPECT_TRUE(regionIs(read, 8, 8, 16, 16, kClear));
    EXPECT_TRUE(regionIs(read, 0, 24, 64, 40, kGreen));
}

// The photo: the whole scene drawn into a canvas of the window's size, read upright and
// saved without alpha, is what the window shows.
TEST_F(CanvasTest, SceneDrawnIntoACanvasAndSavedIsWhatTheWindowShows) {
    scene->add(spriteOf(twoBands(768, 1024, 300, kBlue, kGreen), {384, 512}));
    scene->add(spriteOf(twoBands(100, 60, 20, kRed, kWhite), {200, 700}))->setRotation(30);
    const pf::Image window = drawFrame();

    auto canvas = pf::Canvas::create(kWindowWidth, kWindowHeight);
    canvas->setPosition(kWindowWidth / 2.0f, kWindowHeight / 2.0f);
    canvas->begin();
    canvas->visitInto(*scene);
    canvas->end();
    director->flushRenderer();
    const pf::Image photo = canvas->readImage();
    ASSERT_EQ(photo.width, window.width);
    ASSERT_EQ(photo.height, window.height);
    EXPECT_TRUE(photo.rgba == window.rgba);

    TempFolder folder;
    const std::string path = folder.path() + "/Image_Save.png";
    ASSERT_TRUE(pf::savePngRgb(photo, path));
    pf::FileSystem here;
    const auto saved = pf::loadPng(here, path);
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->rgba == window.rgba);

    // RGB without alpha (colour type 2 in the header), and the same scene saved again gives
    // the same bytes.
    const auto bytesOf = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    const std::vector<char> first = bytesOf(path);
    ASSERT_GT(first.size(), 26u);
    EXPECT_EQ(first[25], 2);
    canvas->begin();
    canvas->visitInto(*scene);
    canvas->end();
    director->flushRenderer();
    const std::string again = folder.path() + "/again.png";
    ASSERT_TRUE(pf::savePngRgb(canvas->readImage(), again));
    EXPECT_EQ(bytesOf(again), first);
}

TEST(CanvasWithoutGpu, ReadsATransparentImageOfItsSize) {
    pf::Director director(pf::Services{});
    auto canvas = pf::Canvas::create(12, 7);
    canvas->clear({1, 0, 0, 1});
    const pf::Image read = canvas->readImage();
    ASSERT_EQ(read.width, 12);
    ASSERT_EQ(read.height, 7);
    EXPECT_TRUE(regionIs(read, 0, 0, 12, 7, kClear, 0));
}

}  // namespace
