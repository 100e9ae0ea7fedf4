// Partial frames draw the picture a whole frame draws: the main menu's parts (its sparkles,
// the pulsing play button, the title and girls coming in) with a canvas redrawn now and
// then, a sprite fading out and one leaving, played frame by frame with frames drawn whole
// and as boxes onto the window: every frame the same, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/NullAudioPlayer.h"
#include "platform/core/Actions.h"
#include "platform/core/Animation.h"
#include "platform/core/Canvas.h"
#include "platform/core/Director.h"
#include "platform/core/ParticleEmitter.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "platform/io/FileSystem.h"
#include "platform/render/gl/GlRenderer.h"
#include "render/GlContext.h"

namespace {

constexpr int kFrames = 360;       // six seconds: the parts settle, the sparkles go on
constexpr int kCanvasPeriod = 45;  // frames between the canvas's redraws
constexpr int kLeaverFrame = 200;  // the frame the leaving sprite goes in
constexpr float kStep = 1.0f / 60;

std::uint64_t hashOf(const pf::Image& image) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint8_t byte : image.rgba) h = (h ^ byte) * 1099511628211ull;
    return h;
}

pf::Sprite* addSprite(pf::Scene& scene, const char* file, pf::Vec2 at, int z) {
    pf::Sprite* s = scene.add(pf::Sprite::create(file), z);
    s->setPosition(at);
    return s;
}

struct Played {
    std::vector<std::uint64_t> frames;  // the window's picture after each frame
    int partial = 0;                    // frames drawn as boxes
};

Played play(pf::PartialFrames partial) {
    pf::FileSystem files;
    files.addSearchPath(MAKEOVER_RESOURCE_DIR);
    pf::NullAudioPlayer audio;
    pf::GlRenderer renderer;
    EXPECT_TRUE(renderer.isReady());
    renderer.setPartialFrames(partial);
    pf::Director director({&files, &audio, &renderer});
    director.setSkipsUnchangedFrames(true);
    auto owned = pf::Scene::create();
    pf::Scene& scene = *owned;
    director.runWithScene(std::move(owned));

    addSprite(scene, "mainscreen_bg_1.png", {384, 512}, 0);
    auto sparkles = pf::ParticleEmitter::create("bg.plist");
    sparkles->setPosition({384, 1000});
    scene.add(std::move(sparkles), 4);
    addSprite(scene, "tittle.png", {370, 1200}, 3)
        ->runAction(pf::easeBounceOut(pf::moveTo(2.0, {370, 777})));
    const pf::Animation pulse = pf::Animation::fromFormat("Main_PLAY_0%d.png", 1, 2, 0.5f, 2);
    addSprite(scene, "Main_PLAY_01.png", {380, 150}, 5)
        ->runAction(pf::repeatForever(pf::animate(pulse)));
    addSprite(scene, "girl_2.png", {388, -320}, 2)
        ->runAction(pf::easeBackIn(pf::moveTo(2.5, {388, 320})));
    addSprite(scene, "girl_1.png", {171, 315}, 1)->runAction(pf::fadeTo(3.0, 0));
    pf::Sprite* leaver = addSprite(scene, "girl_3.png", {594, 339}, 1);
    pf::Canvas* canvas = scene.add(pf::Canvas::create(120, 80), 6);
    canvas->setPosition({60, 900});

    Played played;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % kCanvasPeriod == 0) {
            const float shade = static_cast<float>(frame / kCanvasPeriod % 4) / 4;
            canvas->clear({shade, 1 - shade, 0.5f, 1});
        }
        if (frame == kLeaverFrame) leaver->removeFromParent();
        director.redraw();  // every frame drawn, so that every frame is read
        director.step(kStep);
        if (renderer.damageBoxesLastFrame() > 0) ++played.partial;
        played.frames.push_back(hashOf(renderer.readWindow()));
    }
    return played;
}

TEST(GlPartialFramesTest, EveryFrameIsTheWholeFramesPicture) {
    REQUIRE_GL_CONTEXT();
    const Played whole = play(pf::PartialFrames::Off);
    EXPECT_EQ(whole.partial, 0);
    const Played partial = play(pf::PartialFrames::InWindow);
    ASSERT_EQ(partial.frames.size(), whole.frames.size());
    for (std::size_t i = 0; i < whole.frames.size(); ++i) {
        ASSERT_EQ(partial.frames[i], whole.frames[i]) << "frame " << i;
    }
    // Once the parts have come in, the sparkles alone change: drawn as boxes.
    EXPECT_GT(partial.partial, kFrames / 2);
}

// The test's window is a pixel buffer, which keeps its pixels: partial frames by default.
TEST(GlPartialFramesTest, AWindowThatKeepsItsPixelsTakesThem) {
    REQUIRE_GL_CONTEXT();
    pf::GlRenderer renderer;
    EXPECT_EQ(renderer.partialFrames(), pf::PartialFrames::InWindow);
}

}  // namespace
