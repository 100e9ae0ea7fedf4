// Sprites drawn as their image's outline give the very pixels their full quads give, with the
// GL backend, for the game's own art placed every way a scene places it: whole and
// half-pixel positions, turned, scaled up and down, mirrored, flipped, faded and tinted,
// under each kind of blend, as clip masks and clipped content, on the window and into a
// canvas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/ClippingNode.h"
#include "platform/core/Sprite.h"
#include "platform/render/TextureCache.h"
#include "render/GlScene.h"
#include "render/RenderTestSupport.h"

namespace {

using namespace render_test;

// Mostly transparent art of several shapes: a title, a girl, hair, a dress, a button.
const char* const kArt[] = {"tittle.png", "girl_1.png", "dressup_hair_01.png",
                            "dressup_dress_01.png", "more_games.png"};

struct Placement {
    float x, y;
    float rotation;
    float scaleX, scaleY;
    std::uint8_t opacity = 255;
    pf::Color4B tint{255, 255, 255, 255};
    bool flipped = false;
    pf::BlendFunc blend = pf::BlendFunc::normal();
};

const Placement kPlacements[] = {
    {200, 300, 0, 1, 1},                    // texels on pixels
    {384.5f, 512.5f, 0, 1, 1},              // half a pixel off
    {300.3f, 410.7f, 17, 1, 1},             // turned
    {500, 600, 90, 0.5f, 0.5f},             // a quarter turn, half size
    {420.25f, 380.75f, -33, 1.37f, 1.37f},  // scaled up
    {250, 700, 0, -1, 1},                   // mirrored
    {600, 250, 5, 0.8f, 1.2f, 255, {255, 255, 255, 255}, true},
    {350, 500, 0, 1, 1, 128, {255, 128, 64, 255}},  // faded and tinted
    {450, 650, 12, 0.9f, 0.9f, 255, {255, 255, 255, 255}, false, pf::BlendFunc::additive()},
    {330, 330, 0, 1, 1, 255, {255, 255, 255, 255}, false, {pf::BlendFunc::kDstAlpha, 0}},
};

class TightShapesTest : public GlSceneTest {
  protected:
    void SetUp() override {
        GlSceneTest::SetUp();
        if (IsSkipped()) return;
        files.addSearchPath(MAKEOVER_RESOURCE_DIR);
        // Something opaque below, so that blends have a target to work on.
        auto ground = pf::Sprite::createWithTexture(pf::Texture::fromImage(
            twoBands(768, 1024, 400, {40, 90, 160, 255}, {200, 170, 60, 255}), "ground"));
        ground->setPosition(384, 512);
        scene->add(std::move(ground));
    }

    std::unique_ptr<pf::Sprite> sprite(const char* file, const Placement& p) {
        auto s = pf::Sprite::create(file);
        if (!s) return s;
        s->setPosition(p.x, p.y);
        s->setRotation(p.rotation);
        s->setScale(p.scaleX, p.scaleY);
        s->setOpacity(p.opacity);
        s->setColor(p.tint);
        s->setFlippedY(p.flipped);
        s->setBlendFunc(p.blend);
        return s;
    }

    pf::Image frameWith(bool tight) {
        director->setTightShapes(tight);
        return drawFrame();
    }

    // The frame drawn both ways, some of it as outlines.
    void expectSameBothWays(const std::string& what) {
        const pf::Image quads = frameWith(false);
        EXPECT_EQ(renderer->tightDrawCallsLastFrame(), 0u) << what;
        const pf::Image tight = frameWith(true);
        EXPECT_GT(renderer->tightDrawCallsLastFrame(), 0u) << what << ": no outline was drawn";
        expectSamePixels(quads, tight, what);
    }

    static void expectSamePixels(const pf::Image& quads, const pf::Image& tight,
                                 const std::string& what) {
        render_test::expectSamePixels(quads, tight, what, "as a quad", "drawn tight");
    }
};

// Each sprite is a run of its own (the next shows other art), so that those whose texels
// land on pixels are drawn tight whatever the others do.
TEST_F(TightShapesTest, EveryPlacementOfTheArtGivesThePixelsOfTheQuad) {
    for (const Placement& p : kPlacements) {
        for (const char* art : kArt) scene->add(sprite(art, p));
    }
    expectSameBothWays("the art");
}

// As a mask, a sprite is its whole quad (threshold 1) or its texels above the threshold;
// clipped content is drawn tight.
TEST_F(TightShapesTest, ClipMasksAndClippedContentGiveThePixelsOfTheQuad) {
    for (float threshold : {1.0f, 0.5f, 0.0f}) {
        auto clip = pf::ClippingNode::create(sprite("girl_1.png", {380, 500, 8, 1.1f, 1.1f}));
        clip->setAlphaThreshold(threshold);
        clip->add(sprite("dressup_dress_01.png", {390, 480, -4, 1.3f, 1.3f}));
        clip->add(sprite("tittle.png", {380.5f, 500.5f, 0, 1, 1}));
        clip->add(sprite("more_games.png", {300, 400, 0, 1, 1}));
        clip->add(sprite("tittle.png", {380, 500, 0, 1, 1}));
        scene->add(std::move(clip));
    }
    expectSameBothWays("clipping");
}

// The photo's way: the scene drawn into a canvas and read back.
TEST_F(TightShapesTest, ACanvasGetsThePixelsOfTheQuad) {
    for (const Placement& p : kPlacements) scene->add(sprite("girl_1.png", p));
    auto canvas = pf::Canvas::create(768, 1024);
    std::vector<pf::Image> pictures;
    for (bool tight : {false, true}) {
        director->setTightShapes(tight);
        canvas->clear({0, 0, 0, 0});
        canvas->begin();
        canvas->visitInto(*scene);
        canvas->end();
        pictures.push_back(canvas->readImage());
    }
    expectSamePixels(pictures[0], pictures[1], "canvas");
}

}  // namespace
