// A scene at rest draws nothing: with unchanged frames skipped, a frame that would draw what
// the window shows already reaches no renderer, and the first change of any kind is drawn
// in the frame it happens.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Actions.h"
#include "platform/core/Canvas.h"
#include "platform/core/ParticleEmitter.h"
#include "platform/core/Sprite.h"
#include "platform/core/View.h"
#include "platform/render/Texture.h"
#include "support/Harness.h"

namespace {

struct CountingRenderer : pf::Renderer {
    pf::NullRenderer null;
    int frames = 0;
    void beginFrame(int w, int h) override {
        null.beginFrame(w, h);
        ++frames;
    }
    void render(const pf::DrawList&) override {}
    void endFrame() override {}
    pf::Image readTarget(const pf::Texture& t) override { return null.readTarget(t); }
    pf::Image readWindow() override { return {}; }
};

std::shared_ptr<pf::Texture> solid(pf::Color4B c, const char* name) {
    return pf::Texture::fromImage(pf::Image::filled(8, 8, c), name);
}

// A sprite and a canvas in a scene that skips unchanged frames, one frame drawn.
struct RestingScene {
    CountingRenderer renderer;
    test::Harness h{{768, 1024, {}, &renderer}};
    pf::Sprite* sprite = nullptr;
    pf::Canvas* canvas = nullptr;

    RestingScene() {
        h.director().setSkipsUnchangedFrames(true);
        auto scene = pf::Scene::create();
        sprite = scene->add(pf::Sprite::createWithTexture(solid({255, 0, 0, 255}, "red")));
        sprite->setPosition(100, 100);
        canvas = scene->add(pf::Canvas::create(16, 16));
        h.run(std::move(scene));
    }

    // Steps one frame; whether it reached the renderer (and said so).
    bool stepDraws() {
        const int before = renderer.frames;
        const bool drawn = h.director().step(test::Harness::kFrame);
        EXPECT_EQ(drawn, renderer.frames > before);
        return drawn;
    }
};

struct Change {
    const char* name;
    std::function<void(RestingScene&)> apply;
};

const Change kChanges[] = {
    {"moved", [](RestingScene& r) { r.sprite->setPosition(101, 100); }},
    {"turned", [](RestingScene& r) { r.sprite->setRotation(10); }},
    {"scaled", [](RestingScene& r) { r.sprite->setScale(2); }},
    {"faded", [](RestingScene& r) { r.sprite->setOpacity(128); }},
    {"tinted",
     [](RestingScene& r) {
         r.sprite->setColor({0, 255, 0, 255});
     }},
    {"hidden", [](RestingScene& r) { r.sprite->setVisible(false); }},
    {"anchored",
     [](RestingScene& r) {
         r.sprite->setAnchorPoint({0, 0});
     }},
    {"re-textured",
     [](RestingScene& r) {
         r.sprite->setTexture(solid({0, 0, 255, 255}, "blue"));
     }},
    {"blended", [](RestingScene& r) { r.sprite->setBlendFunc(pf::BlendFunc::additive()); }},
    {"flipped", [](RestingScene& r) { r.sprite->setFlippedY(true); }},
    {"put on top", [](RestingScene& r) { r.sprite->setLocalZOrder(5); }},
    {"removed", [](RestingScene& r) { r.sprite->removeFromParent(); }},
    {"joined",
     [](RestingScene& r) {
         r.h.scene()->add(pf::Sprite::createWithTexture(solid({0, 0, 255, 255}, "blue")));
     }},
    {"moved by an action",
     [](RestingScene& r) {
         r.sprite->runAction(pf::moveBy(0, {5, 0}));
     }},
    {"canvas drawn into, then the frame",
     [](RestingScene& r) {
         r.canvas->clear({0, 1, 0, 1});
     }},
    {"canvas drawn into and flushed",
     [](RestingScene& r) {
         r.canvas->clear({0, 1, 0, 1});
         r.h.director().flushRenderer();
     }},
    {"window resized", [](RestingScene& r) { r.h.director().view().setFrameSize(600, 800); }},
    {"scene replaced",
     [](RestingScene& r) {
         auto next = pf::Scene::create();
         next->add(pf::Sprite::createWithTexture(solid({0, 0, 255, 255}, "blue")));
         r.h.director().replaceScene(std::move(next));
     }},
    {"redraw asked", [](RestingScene& r) { r.h.director().redraw(); }},
};

TEST(RestTest, AFrameAtRestIsNotDrawnAndTheFirstChangeIsDrawnAtOnce) {
    for (const Change& change : kChanges) {
        RestingScene r;
        EXPECT_TRUE(r.stepDraws()) << "the first frame, for " << change.name;
        EXPECT_FALSE(r.stepDraws()) << "at rest, before: " << change.name;
        change.apply(r);
        EXPECT_TRUE(r.stepDraws()) << change.name;
        EXPECT_FALSE(r.stepDraws()) << "at rest, after: " << change.name;
    }
}

// The frame count and the last list drawn go on as if every frame were drawn.
TEST(RestTest, FramesAtRestCountAndKeepTheListLastDrawn) {
    RestingScene r;
    r.h.step(5);
    EXPECT_EQ(r.renderer.frames, 1);
    EXPECT_EQ(r.h.director().frameCount(), 5u);
    EXPECT_EQ(r.h.director().lastFrame().drawCallCount(), 2u);  // the sprite and the canvas
}

// What no node tells of: a fade draws every frame, and the frame it ends in (its curtain
// gone, no node changed) is drawn too.
TEST(RestTest, EveryFrameOfAFadeAndTheFrameItEndsInAreDrawn) {
    RestingScene r;
    r.h.step();
    auto next = pf::Scene::create();
    next->add(pf::Sprite::createWithTexture(solid({0, 0, 255, 255}, "blue")));
    r.h.director().replaceScene(std::move(next), 0.1f);
    int fadeFrames = 0;
    do {
        EXPECT_TRUE(r.stepDraws()) << "fade frame " << fadeFrames;
        ++fadeFrames;
    } while (r.h.director().inTransition() && fadeFrames < 60);
    EXPECT_FALSE(r.h.director().inTransition());
    EXPECT_FALSE(r.stepDraws()) << "at rest after the fade";
}

// An emitter's live particles change every frame; the frame its last one dies in is
// drawn; then it rests.
TEST(RestTest, AnEmittersParticlesAreDrawnUntilTheLastHasGone) {
    RestingScene r;
    auto owned = pf::ParticleEmitter::create("bg.plist");
    ASSERT_TRUE(owned->isValid());
    owned->setPosition({384, 512});
    pf::ParticleEmitter* emitter = r.h.scene()->add(std::move(owned));
    r.h.step(30);
    ASSERT_GT(emitter->particleCount(), 0u);
    EXPECT_TRUE(r.stepDraws());
    emitter->stopEmitting();
    int frames = 0;
    while (emitter->particleCount() > 0 && frames < 6000) {
        EXPECT_TRUE(r.stepDraws()) << "with " << emitter->particleCount() << " particles";
        ++frames;
    }
    EXPECT_EQ(emitter->particleCount(), 0u);
    EXPECT_FALSE(r.stepDraws()) << "at rest with no particles";
}

TEST(RestTest, WithoutSkippingEveryFrameIsDrawn) {
    RestingScene r;
    r.h.director().setSkipsUnchangedFrames(false);
    r.h.step(5);
    EXPECT_EQ(r.renderer.frames, 5);
}

}  // namespace
