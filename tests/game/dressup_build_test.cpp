#include <algorithm>
#include <string>
#include <vector>

#include "DressUpFixture.h"
#include "platform/core/Director.h"
#include "platform/render/TextureCache.h"

namespace {

TEST_F(DressUpTest, DollyWithNoMakeupWearsTopAndBottomAndTheFirstFaceVariants) {
    DressUpScene& s = open();
    ASSERT_NE(s.figure().girl, nullptr);
    EXPECT_EQ(file(s.figure().girl), "dressup_dolly.png");
    EXPECT_EQ(file(s.figure().girlOnHand), "dressup_dolly_on_hand.png");

    const struct {
        const pf::Sprite* node;
        const char* image;
        bool visible;
    } expected[] = {
        {s.figure().eyes, "dressup_eyes_01.png", true},
        {s.figure().lipsLayer, "dressup_lips_01.png", true},
        {s.figure().eyebrowLayer, "dressup_eyebro_01.png", true},
        {s.figure().hair, "dressup_hair_01.png", true},
        {s.figure().earrings, "dressup_earings_01.png", true},
        {s.figure().eyeshadowLayer, "dressup_eyeshad_01.png", false},
        {s.figure().eyelashLayer, "dressup_eyelash_01.png", false},
        {s.figure().blushLayer, "dressup_bluser_01.png", false},
        {s.figure().top, "dressup_top_01.png", true},
        {s.figure().bottom, "dressup_bottom_01.png", true},
        {s.figure().dress, "dressup_dress_01.png", false},
        {s.figure().coat, "dressup_coat_01.png", false},
        {s.figure().stocks, "dressup_stocks_01.png", false},
        {s.figure().shoes, "dressup_shoes_01.png", false},
        {s.figure().gloves, "dressup_gloves_01.png", false},
        {s.figure().bracelet, "dressup_baslet_01.png", false},
        {s.figure().bag, "dressup_bag_01.png", false},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(file(e.node), e.image);
        EXPECT_EQ(e.node->isVisible(), e.visible) << e.image;
    }
}

TEST_F(DressUpTest, EachGirlFlagBuildsThatGirl) {
    const struct {
        std::int32_t* flag;
        const char* body;
    } girls[] = {{&BRIDGE_CHAR_1, "dressup_dolly.png"},
                 {&BRIDGE_CHAR_2, "dressup_pinky.png"},
                 {&BRIDGE_CHAR_3, "dressup_sweety.png"}};
    for (const auto& g : girls) {
        BRIDGE_CHAR_1 = BRIDGE_CHAR_2 = BRIDGE_CHAR_3 = 0;
        *g.flag = 1;
        EXPECT_EQ(file(open().figure().girl), g.body);
    }
}

TEST_F(DressUpTest, MakeupChoicesPickTheVariantAndOutOfRangeValuesLeaveTheLayerAsBuilt) {
    BRIDGE_LIPS = 9;
    BRIDGE_EYELESH = 3;
    BRIDGE_BLUZER = 10;
    BRIDGE_HAIR = -1;
    BRIDGE_EYESHADOW = 0;
    DressUpScene& s = open();
    EXPECT_EQ(file(s.figure().lipsLayer), "dressup_lips_09.png");
    EXPECT_TRUE(s.figure().lipsLayer->isVisible());
    EXPECT_EQ(file(s.figure().eyelashLayer), "dressup_eyelash_03.png");
    EXPECT_TRUE(s.figure().eyelashLayer->isVisible());
    EXPECT_EQ(file(s.figure().blushLayer), "dressup_bluser_01.png");
    EXPECT_FALSE(s.figure().blushLayer->isVisible());
    EXPECT_EQ(file(s.figure().hair), "dressup_hair_01.png");
    EXPECT_FALSE(s.figure().eyeshadowLayer->isVisible());
}

TEST_F(DressUpTest, NoCharacterFlagBuildsEverythingButTheGirl) {
    BRIDGE_CHAR_1 = 0;
    DressUpScene& s = open();
    EXPECT_EQ(s.figure().girl, nullptr);
    EXPECT_EQ(s.figure().girlOnHand, nullptr);
    EXPECT_NE(s.figure().top, nullptr);
    EXPECT_NE(s.toolbar().menu(), nullptr);
}

TEST_F(DressUpTest, PageTwoButtonsWaitBelowTheScreen) {
    DressUpScene& s = open();
    for (const pf::Sprite* b :
         {s.panel().nodes().topButton, s.panel().nodes().bottomButton, s.panel().nodes().coatButton,
          s.panel().nodes().necklaceButton, s.panel().nodes().shoesButton}) {
        EXPECT_LT(b->boundingBox().maxY(), 0.0f);
    }
}

// The sparkles' textures are the ones their definitions name; a list typed beside them once
// named a texture no sparkle draws and missed the two they do.
TEST_F(DressUpTest, ImagesListEveryTextureTheSparklesDraw) {
    DressUpScene& s = open();
    s.Particalhair();
    s.Particaldress();
    s.Particalbottom();
    s.ParticalCoat();
    s.ParticalShoe();
    s.ParticalGloves();
    s.ParticalsEaring();
    harness.step();
    const std::vector<std::string> images = DressUpScene::images();
    for (const std::string& file : harness.director().textureCache().cachedFiles()) {
        EXPECT_NE(std::find(images.begin(), images.end(), file), images.end()) << file;
    }
    for (const char* texture : {"particle_heart_bold.png", "particle_star_bold.png"}) {
        EXPECT_NE(std::find(images.begin(), images.end(), texture), images.end()) << texture;
    }
}

}  // namespace
