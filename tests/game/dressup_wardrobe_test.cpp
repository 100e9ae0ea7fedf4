#include <cstdio>

#include "DressUpFixture.h"
#include "platform/render/ParticleEmitter.h"

namespace {

using Field = pf::Sprite* DressUpScene::*;

std::string item(const char* family, int number) {
    char name[64];
    std::snprintf(name, sizeof name, "dressup_%s_%02d.png", family, number);
    return name;
}

class WardrobeTest : public DressUpTest {
  protected:
    void press(Field button) {
        DressUpScene& s = scene();
        const bool pageTwo =
            button == &DressUpScene::topButton || button == &DressUpScene::bottomButton ||
            button == &DressUpScene::coatButton || button == &DressUpScene::necklaceButton ||
            button == &DressUpScene::shoesButton;
        if (pageTwo && s.panelPage != 2) tapNode(s.downArrow);
        if (!pageTwo && s.panelPage != 1) tapNode(s.upArrow);
        tapNode(s.*button);
    }
};

TEST_F(WardrobeTest, FirstPressOfEachCategory) {
    const struct {
        Field button;
        Field layer;
        std::string shown;
    } cases[] = {
        {&DressUpScene::hairButton, &DressUpScene::hair, item("hair", 2)},
        {&DressUpScene::dressButton, &DressUpScene::dress, item("dress", 2)},
        {&DressUpScene::necklaceButton, &DressUpScene::stocks, item("stocks", 2)},
        {&DressUpScene::shoesButton, &DressUpScene::shoes, item("shoes", 2)},
        {&DressUpScene::glovesButton, &DressUpScene::gloves, item("gloves", 2)},
        {&DressUpScene::coatButton, &DressUpScene::coat, item("coat", 1)},
        {&DressUpScene::topButton, &DressUpScene::top, item("top", 1)},
        {&DressUpScene::bottomButton, &DressUpScene::bottom, item("bottom", 2)},
        {&DressUpScene::bagButton, &DressUpScene::bag, item("bag", 2)},
        {&DressUpScene::braceletButton, &DressUpScene::bracelet, item("baslet", 2)},
    };
    for (const auto& c : cases) {
        DressUpScene& s = open();
        press(c.button);
        EXPECT_EQ(file(s.*c.layer), c.shown);
        EXPECT_TRUE((s.*c.layer)->isVisible()) << c.shown;
        EXPECT_EQ(effects("MakeUp_Items.mp3"), 1u) << c.shown;
        harness.audioPlayer().clear();
    }
}

TEST_F(WardrobeTest, SixteenBagPressesWrapAfterTheFifteenth) {
    DressUpScene& s = open();
    for (int press = 1; press <= 16; ++press) {
        tapNode(s.bagButton);
        const int expected = press <= 14 ? press + 1 : press - 14;
        EXPECT_EQ(file(s.bag), item("bag", expected)) << "press " << press;
    }
}

TEST_F(WardrobeTest, TheBottomsSkipNumberFive) {
    DressUpScene& s = open();
    const struct {
        int press;
        int number;
    } checks[] = {{3, 4}, {4, 6}, {12, 14}, {13, 1}};
    int done = 0;
    for (const auto& c : checks) {
        while (done < c.press) {
            press(&DressUpScene::bottomButton);
            ++done;
        }
        EXPECT_EQ(file(s.bottom), item("bottom", c.number)) << "press " << c.press;
    }
}

TEST_F(WardrobeTest, ADressTakesOffTopBottomAndCoatAndATopBringsBothBack) {
    DressUpScene& s = open();
    press(&DressUpScene::coatButton);
    ASSERT_TRUE(s.coat->isVisible());
    press(&DressUpScene::dressButton);
    EXPECT_TRUE(s.dress->isVisible());
    EXPECT_FALSE(s.coat->isVisible());
    EXPECT_FALSE(s.top->isVisible());
    EXPECT_FALSE(s.bottom->isVisible());

    press(&DressUpScene::coatButton);  // a coat over the dress
    EXPECT_TRUE(s.coat->isVisible());
    EXPECT_TRUE(s.dress->isVisible());

    press(&DressUpScene::topButton);
    EXPECT_FALSE(s.dress->isVisible());
    EXPECT_TRUE(s.top->isVisible());
    EXPECT_TRUE(s.bottom->isVisible());
    EXPECT_TRUE(s.coat->isVisible());
    EXPECT_EQ(file(s.bottom), item("bottom", 1));
}

TEST_F(WardrobeTest, TheEighthCoatSparklesAtTheDress) {
    DressUpScene& s = open();
    for (int i = 0; i < 7; ++i) press(&DressUpScene::coatButton);
    EXPECT_FLOAT_EQ(s.burst->position().x, 342.068451f);
    press(&DressUpScene::coatButton);
    EXPECT_EQ(file(s.coat), item("coat", 8));
    ASSERT_NE(s.burst, nullptr);
    EXPECT_FLOAT_EQ(s.burst->position().x, 336.078308f);
    EXPECT_FLOAT_EQ(s.burst->position().y, 573.898682f);
}

TEST_F(WardrobeTest, PairedBurstsAndNoBurstForStocksAndBags) {
    DressUpScene& s = open();
    tapNode(s.bagButton);
    EXPECT_EQ(s.burst, nullptr);
    EXPECT_EQ(s.firstBurst, nullptr);
    press(&DressUpScene::shoesButton);
    ASSERT_NE(s.firstBurst, nullptr);
    ASSERT_NE(s.secondBurst, nullptr);
    EXPECT_FLOAT_EQ(s.firstBurst->position().x, 323.099609f);
    EXPECT_FLOAT_EQ(s.secondBurst->position().x, 509.792969f);
    EXPECT_EQ(s.firstBurst->localZOrder(), 100);
}

TEST_F(WardrobeTest, DownArrowTwiceThenUp) {
    DressUpScene& s = open();
    tapNode(s.downArrow);
    EXPECT_EQ(s.panelPage, 2);
    EXPECT_FLOAT_EQ(s.topButton->position().y, 710.0f);
    EXPECT_FLOAT_EQ(s.hairButton->position().y, -710.0f);
    EXPECT_EQ(s.downArrow->opacity(), 255);

    tapNode(s.downArrow);
    EXPECT_EQ(s.panelPage, 2);
    EXPECT_EQ(s.downArrow->opacity(), 100);
    EXPECT_FLOAT_EQ(s.topButton->position().y, 710.0f);

    tapNode(s.upArrow);
    EXPECT_EQ(s.panelPage, 1);
    EXPECT_EQ(s.downArrow->opacity(), 255);
    EXPECT_FLOAT_EQ(s.hairButton->position().y, 710.0f);
    EXPECT_FLOAT_EQ(s.topButton->position().y, 1500.0f);

    tapNode(s.upArrow);
    EXPECT_EQ(s.upArrow->opacity(), 100);
    EXPECT_EQ(effects("Button.mp3"), 4u);
}

TEST_F(WardrobeTest, WithSoundOffStepsAreSilentAndStillSparkle) {
    MUSIC = 0;
    DressUpScene& s = open();
    tapNode(s.dressButton);
    EXPECT_EQ(effects("MakeUp_Items.mp3"), 0u);
    EXPECT_NE(s.burst, nullptr);
}

TEST_F(WardrobeTest, RapidPressesEachStepOnceAndKeepEveryBurst) {
    DressUpScene& s = open();
    for (int i = 0; i < 5; ++i) tapNode(s.dressButton);
    EXPECT_EQ(file(s.dress), item("dress", 6));
    size_t emitters = 0;
    for (const auto& child : s.children()) {
        if (dynamic_cast<pf::ParticleEmitter*>(child.get()) != nullptr) ++emitters;
    }
    EXPECT_EQ(emitters, 5u);
}

TEST_F(WardrobeTest, BackKeyReturnsToTheSectionScreen) {
    open();
    harness.back();
    harness.advance(0.6);
    EXPECT_EQ(host.count("showInterstitial"), 1u);
}

}  // namespace
