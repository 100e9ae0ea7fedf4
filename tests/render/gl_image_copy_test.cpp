// An opaque image drawn first onto the window is copied there rather than drawn where every
// texel lands on one pixel, and the window shows the very pixels plain drawing gives; every
// other placement is drawn as before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/NullAudioPlayer.h"
#include "platform/core/ClippingNode.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "platform/io/FileSystem.h"
#include "platform/render/gl/GlRenderer.h"
#include "render/GlContext.h"
#include "render/RenderTestSupport.h"

namespace {

using namespace render_test;

// Every texel differs from its neighbours, so that a copy one row or column off, or turned
// the wrong way, shows.
std::shared_ptr<pf::Texture> patterned(int width, int height) {
    pf::Image image{width, height, std::vector<std::uint8_t>(pf::Image::byteCount(width, height))};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 7);
            p[1] = static_cast<std::uint8_t>(y * 11);
            p[2] = static_cast<std::uint8_t>((x + y) * 5 + 40);
            p[3] = 255;
        }
    }
    return pf::Texture::fromImage(image, "patterned");
}

struct Case {
    const char* name;
    std::function<void(pf::Sprite&)> place;
    bool copied;
    bool somethingDrawnFirst = false;
    bool clipped = false;
    bool wholeWindowBelow = false;  // an opaque background first, copied over the window
};

const Case kCases[] = {
    {"TexelsOnPixels", [](pf::Sprite& s) { s.setPosition(100, 200); }, true},
    {"Mirrored",
     [](pf::Sprite& s) {
         s.setPosition(300, 400);
         s.setScale(-1, 1);
     },
     true},
    {"Flipped",
     [](pf::Sprite& s) {
         s.setPosition(500, 300);
         s.setFlippedY(true);
     },
     true},
    {"PartlyOffTheWindow", [](pf::Sprite& s) { s.setPosition(10, 1020); }, true},
    {"HalfAPixelOff", [](pf::Sprite& s) { s.setPosition(100.5f, 200); }, false},
    {"QuarterTurn",
     [](pf::Sprite& s) {
         s.setPosition(100, 200);
         s.setRotation(90);
     },
     false},
    {"Scaled",
     [](pf::Sprite& s) {
         s.setPosition(100, 200);
         s.setScale(2);
     },
     false},
    {"Tinted",
     [](pf::Sprite& s) {
         s.setPosition(100, 200);
         s.setColor({255, 128, 64, 255});
     },
     false},
    {"Faded",
     [](pf::Sprite& s) {
         s.setPosition(100, 200);
         s.setOpacity(200);
     },
     false},
    {"AdditiveBlend",
     [](pf::Sprite& s) {
         s.setPosition(100, 200);
         s.setBlendFunc(pf::BlendFunc::additive());
     },
     false},
    {"AfterSomethingElse", [](pf::Sprite& s) { s.setPosition(100, 200); }, false, true},
    {"Clipped", [](pf::Sprite& s) { s.setPosition(100, 200); }, false, false, true},
    // The window's colour is then not cleared, only its stencil, which the clip needs.
    {"ClippedOverAWholeWindowCopy", [](pf::Sprite& s) { s.setPosition(100, 200); }, false, false,
     true, true},
    // Nothing but copies went before it.
    {"SecondOverAWholeWindowCopy", [](pf::Sprite& s) { s.setPosition(100, 200); }, true, false,
     false, true},
};

// The desktop's drawing (image copies on) and plain drawing side by side in the test
// context's window.
struct Way {
    explicit Way(bool copies) {
        renderer.setImageCopies(copies);
        director = std::make_unique<pf::Director>(pf::Services{&files, &audio, &renderer});
        auto s = pf::Scene::create();
        scene = s.get();
        director->runWithScene(std::move(s));
    }

    pf::Image frameOf(const Case& c) {
        if (c.wholeWindowBelow) {
            auto background = pf::Sprite::createWithTexture(patterned(768, 1024));
            background->setPosition(384, 512);
            scene->add(std::move(background));
        }
        if (c.somethingDrawnFirst) {
            auto first = pf::Sprite::createWithTexture(solidTexture(8, 8, {0, 0, 255, 128}));
            first->setPosition(40, 40);
            scene->add(std::move(first));
        }
        auto image = pf::Sprite::createWithTexture(patterned(60, 40));
        c.place(*image);
        if (c.clipped) {
            auto clip = pf::ClippingNode::create(
                pf::Sprite::createWithTexture(solidTexture(64, 64, kWhite)));
            clip->stencil()->setPosition(100, 200);
            clip->add(std::move(image));
            scene->add(std::move(clip));
        } else {
            scene->add(std::move(image));
        }
        // Something translucent over it, as a scene draws its sprites over the background.
        auto over = pf::Sprite::createWithTexture(solidTexture(30, 30, {255, 255, 255, 100}));
        over->setPosition(110, 210);
        scene->add(std::move(over));
        director->step(1.0f / 60);
        return renderer.readWindow();
    }

    pf::FileSystem files;
    pf::NullAudioPlayer audio;
    pf::GlRenderer renderer;
    std::unique_ptr<pf::Director> director;
    pf::Scene* scene = nullptr;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ImageCopyTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override { REQUIRE_GL_CONTEXT(); }
};

TEST_P(ImageCopyTest, TheWindowShowsWhatPlainDrawingShows) {
    const Case& c = GetParam();
    Way game(true);
    Way plain(false);
    const pf::Image plainFrame = plain.frameOf(c);
    const pf::Image frame = game.frameOf(c);
    EXPECT_EQ(game.renderer.copiesLastFrame(),
              (c.copied ? 1u : 0u) + (c.wholeWindowBelow ? 1u : 0u));
    EXPECT_EQ(plain.renderer.copiesLastFrame(), 0u);
    EXPECT_EQ(game.renderer.drawCallsLastFrame(), plain.renderer.drawCallsLastFrame());
    expectSamePixels(plainFrame, frame, c.name, "drawn plainly", "with copies");
}

INSTANTIATE_TEST_SUITE_P(Placements, ImageCopyTest, ::testing::ValuesIn(kCases), CaseName());

}  // namespace
