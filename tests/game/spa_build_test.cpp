// The spa as it is built: the girl of the character flag, the canvas of the screen's size
// with the face copied in, the first states, and a spa with no girl at all.
#include <algorithm>

#include "SpaFixture.h"
#include "platform/core/Canvas.h"
#include "platform/core/ParticleEmitter.h"
#include "tools/assetgen/common/Girls.h"

namespace {

TEST_F(SpaTest, TheCharacterFlagChoosesTheGirl) {
    const struct {
        std::int32_t* flag;
        const char* girl;
        const char* closedEyes;
        const assetgen::Girl& art;
    } cases[] = {
        {&BRIDGE_CHAR_1, "spa_dolly.png", "spasection_close-eyes_dolly.png", assetgen::kDolly},
        {&BRIDGE_CHAR_2, "spa_pinky.png", "spasection_close-eyes_pinky.png", assetgen::kPinky},
        {&BRIDGE_CHAR_3, "spa_sweety.png", "spasection_close-eyes_sweety.png", assetgen::kSweety},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.girl);
        BRIDGE_CHAR_1 = BRIDGE_CHAR_2 = BRIDGE_CHAR_3 = 0;
        *c.flag = 1;
        open();
        ASSERT_NE(face().girl, nullptr);
        EXPECT_EQ(face().girl->file(), c.girl);
        EXPECT_FLOAT_EQ(face().girl->position().x, 396.048981f);
        EXPECT_FLOAT_EQ(face().girl->position().y, 345.367676f);
        EXPECT_EQ(face().closedEyesGirl->file(), c.closedEyes);
        EXPECT_FALSE(face().closedEyesGirl->isVisible());
        EXPECT_EQ(face().closedEyesGirl->localZOrder(), 6);
        EXPECT_FLOAT_EQ(face().closedEyesGirl->position().x, 385.999573f);
        EXPECT_FLOAT_EQ(face().closedEyesGirl->position().y, 540.549158f);
        // The stray hairs are tinted with the shade of her hair as the art describes her.
        const auto byte = [](double v) { return static_cast<std::uint8_t>(v * 255 + 0.5); };
        const pf::Color4B shade{byte(c.art.hairShade.r), byte(c.art.hairShade.g),
                                byte(c.art.hairShade.b), 255};
        for (const pf::Sprite* hair : face().strayHairs) EXPECT_EQ(hair->color(), shade);
        // Every image and particle definition was found.
        EXPECT_EQ(harness().logCapture().count("texture"), 0u) << harness().logCapture().text();
        EXPECT_EQ(harness().logCapture().count("particles"), 0u);
    }
}

TEST_F(SpaTest, FirstStatesAfterConstruction) {
    open();
    EXPECT_EQ(panel().prevButton->opacity(), 50);
    EXPECT_EQ(panel().nextButton->opacity(), 255);
    EXPECT_EQ(face().dirtyFace->opacity(), 255);
    for (const pf::Sprite* drop : face().waterDrops) EXPECT_EQ(drop->opacity(), 0);
    EXPECT_EQ(panel().pageIndex(), 0);
    EXPECT_EQ(panel().phase, 1);
    EXPECT_EQ(selectedTool(), 0);
    EXPECT_EQ(rewards().whiteStarsCount, 1);
    EXPECT_EQ(face().pimples[0]->position(), pf::Vec2(0, 0));
    EXPECT_EQ(face().waterDrops[12]->position(), pf::Vec2(0, 0));
    EXPECT_EQ(face().brush->blendFunc(), pf::BlendFunc::erase());
    EXPECT_FALSE(washPages().page(1).mask->isVisible());
    EXPECT_EQ(washPages().page(1).mask->opacity(), 255);
    // The stray hairs and every mask stand where the face's art expects them.
    EXPECT_FLOAT_EQ(face().strayHairs[3]->position().x, 277.2883f);
    EXPECT_FLOAT_EQ(washPages().page(3).mask->position().y, 507.003296f);
    EXPECT_EQ(careTools().watchHand->anchorPoint(), pf::Vec2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(careTools().pimpleRemover->scaleX(), 1.2f);
}

// On 9:16 the canvas is the visible size and sits in the middle, while the parked nodes
// keep their raw places.
TEST_F(SpaTest, CanvasAndRawPlacesOnTwoScreenShapes) {
    const struct {
        int width;
        float canvasWidth, canvasX, sx;
    } cases[] = {{768, 768, 384, 1.0f}, {576, 576, 288, 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        boot(c.width, 1024);
        open();
        EXPECT_EQ(face().canvas->contentSize(), pf::Size(c.canvasWidth, 1024));
        EXPECT_FLOAT_EQ(face().canvas->position().x, c.canvasX);
        EXPECT_FLOAT_EQ(face().canvas->position().y, 512);
        EXPECT_EQ(face().canvas->localZOrder(), 3);
        EXPECT_EQ(face().brush->position(), pf::Vec2(100000, 100000));
        EXPECT_EQ(washPages().page(1).waterEmitter->position(), pf::Vec2(2000, 2000));
        EXPECT_FLOAT_EQ(washPages().page(3).waterEmitter->scaleX(), c.sx);
        EXPECT_FLOAT_EQ(washPages().page(1).painter->position().x, 202 * c.sx);
        EXPECT_FLOAT_EQ(washPages().page(1).painter->scaleX(), c.sx);
    }
}

TEST_F(SpaTest, TheCanvasIsFilledWithTheCleanFaceWhenBuilt) {
    harness();
    harness().run(SpaScene::createScene());
    EXPECT_EQ(recorder.clears, 1);
    EXPECT_GE(recorder.flushes, 1);
}

// The character screen always sets a flag first; without one the spa still builds and
// plays: there is only no girl to copy or to close her eyes.
TEST_F(SpaTest, WithoutAGirlTheCanvasAndTheToolsStillWork) {
    BRIDGE_CHAR_1 = 0;
    open();
    EXPECT_EQ(face().girl, nullptr);
    EXPECT_EQ(face().closedEyesGirl, nullptr);
    grab(washPages().page(1).painter);
    moves({384, 500}, 3);
    release({384, 500});
    grab(washPages().page(1).towel);
    moves({384, 500}, 2);
    release({384, 500});
    grab(washPages().page(1).shower);
    moves({420, 470}, 85);
    release({420, 470});
    EXPECT_EQ(washPages().page(1).mask->opacity(), 0);
    EXPECT_EQ(selectedTool(), 0);
}

TEST_F(SpaTest, ImagesListEveryGirlTheToolsAndTheToolbar) {
    harness();  // the list reads the particle definitions through the game's files
    const std::vector<std::string> images = SpaScene::images();
    for (const char* file :
         {"spa_dolly.png", "spa_sweety.png", "spasection_close-eyes_pinky.png", "dott_sprite.png",
          "spasection_lotion-3_applier.png", "spasection_twizzer_close.png", "watch1.png",
          "water.png", "particle_star.png", "next.png", "music_off.png"}) {
        EXPECT_NE(std::find(images.begin(), images.end(), file), images.end()) << file;
    }
    EXPECT_EQ(std::count(images.begin(), images.end(), "cut_1.png"), 1);
}

}  // namespace
