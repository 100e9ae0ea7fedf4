#include <cstdio>

#include "DressUpFixture.h"
#include "platform/core/ParticleEmitter.h"

namespace {

using Field = pf::Sprite* DressUpScene::State::*;

std::string item(const char* family, int number) {
    char name[64];
    std::snprintf(name, sizeof name, "dressup_%s_%02d.png", family, number);
    return name;
}

class WardrobeTest : public DressUpTest {
  protected:
    void press(Field button) {
        DressUpScene& s = scene();
        const bool pageTwo = button == &DressUpScene::State::topButton ||
                             button == &DressUpScene::State::bottomButton ||
                             button == &DressUpScene::State::coatButton ||
                             button == &DressUpScene::State::necklaceButton ||
                             button == &DressUpScene::State::shoesButton;
        if (pageTwo && s.state().panel.index() != 2) tapNode(s.state().downArrow);
        if (!pageTwo && s.state().panel.index() != 1) tapNode(s.state().upArrow);
        tapNode(s.state().*button);
    }
};

TEST_F(WardrobeTest, FirstPressOfEachCategory) {
    const struct {
        Field button;
        Field layer;
        std::string shown;
    } cases[] = {
        {&DressUpScene::State::hairButton, &DressUpScene::State::hair, item("hair", 2)},
        {&DressUpScene::State::dressButton, &DressUpScene::State::dress, item("dress", 2)},
        {&DressUpScene::State::necklaceButton, &DressUpScene::State::stocks, item("stocks", 2)},
        {&DressUpScene::State::shoesButton, &DressUpScene::State::shoes, item("shoes", 2)},
        {&DressUpScene::State::glovesButton, &DressUpScene::State::gloves, item("gloves", 2)},
        {&DressUpScene::State::coatButton, &DressUpScene::State::coat, item("coat", 1)},
        {&DressUpScene::State::topButton, &DressUpScene::State::top, item("top", 1)},
        {&DressUpScene::State::bottomButton, &DressUpScene::State::bottom, item("bottom", 2)},
        {&DressUpScene::State::bagButton, &DressUpScene::State::bag, item("bag", 2)},
        {&DressUpScene::State::braceletButton, &DressUpScene::State::bracelet, item("baslet", 2)},
    };
    for (const auto& c : cases) {
        DressUpScene& s = open();
        press(c.button);
        EXPECT_EQ(file(s.state().*c.layer), c.shown);
        EXPECT_TRUE((s.state().*c.layer)->isVisible()) << c.shown;
        EXPECT_EQ(effects("MakeUp_Items.mp3"), 1u) << c.shown;
        harness.audioPlayer().clear();
    }
}

TEST_F(WardrobeTest, SixteenBagPressesWrapAfterTheFifteenth) {
    DressUpScene& s = open();
    for (int press = 1; press <= 16; ++press) {
        tapNode(s.state().bagButton);
        const int expected = press <= 14 ? press + 1 : press - 14;
        EXPECT_EQ(file(s.state().bag), item("bag", expected)) << "press " << press;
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
            press(&DressUpScene::State::bottomButton);
            ++done;
        }
        EXPECT_EQ(file(s.state().bottom), item("bottom", c.number)) << "press " << c.press;
    }
}

TEST_F(WardrobeTest, ADressTakesOffTopBottomAndCoatAndATopBringsBothBack) {
    DressUpScene& s = open();
    press(&DressUpScene::State::coatButton);
    ASSERT_TRUE(s.state().coat->isVisible());
    press(&DressUpScene::State::dressButton);
    EXPECT_TRUE(s.state().dress->isVisible());
    EXPECT_FALSE(s.state().coat->isVisible());
    EXPECT_FALSE(s.state().top->isVisible());
    EXPECT_FALSE(s.state().bottom->isVisible());

    press(&DressUpScene::State::coatButton);  // a coat over the dress
    EXPECT_TRUE(s.state().coat->isVisible());
    EXPECT_TRUE(s.state().dress->isVisible());

    press(&DressUpScene::State::topButton);
    EXPECT_FALSE(s.state().dress->isVisible());
    EXPECT_TRUE(s.state().top->isVisible());
    EXPECT_TRUE(s.state().bottom->isVisible());
    EXPECT_TRUE(s.state().coat->isVisible());
    EXPECT_EQ(file(s.state().bottom), item("bottom", 1));
}

TEST_F(WardrobeTest, TheEighthCoatSparklesAtTheDress) {
    DressUpScene& s = open();
    for (int i = 0; i < 7; ++i) press(&DressUpScene::State::coatButton);
    EXPECT_FLOAT_EQ(s.state().burst->position().x, 342.068451f);
    press(&DressUpScene::State::coatButton);
    EXPECT_EQ(file(s.state().coat), item("coat", 8));
    ASSERT_NE(s.state().burst, nullptr);
    EXPECT_FLOAT_EQ(s.state().burst->position().x, 336.078308f);
    EXPECT_FLOAT_EQ(s.state().burst->position().y, 573.898682f);
}

TEST_F(WardrobeTest, PairedBurstsAndNoBurstForStocksAndBags) {
    DressUpScene& s = open();
    tapNode(s.state().bagButton);
    EXPECT_EQ(s.state().burst, nullptr);
    EXPECT_EQ(s.state().firstBurst, nullptr);
    press(&DressUpScene::State::shoesButton);
    ASSERT_NE(s.state().firstBurst, nullptr);
    ASSERT_NE(s.state().secondBurst, nullptr);
    EXPECT_FLOAT_EQ(s.state().firstBurst->position().x, 323.099609f);
    EXPECT_FLOAT_EQ(s.state().secondBurst->position().x, 509.792969f);
    EXPECT_EQ(s.state().firstBurst->localZOrder(), 100);
}

TEST_F(WardrobeTest, DownArrowTwiceThenUp) {
    DressUpScene& s = open();
    tapNode(s.state().downArrow);
    EXPECT_EQ(s.state().panel.index(), 2);
    EXPECT_FLOAT_EQ(s.state().topButton->position().y, 710.0f);
    EXPECT_FLOAT_EQ(s.state().hairButton->position().y, -710.0f);
    EXPECT_EQ(s.state().downArrow->opacity(), 255);

    tapNode(s.state().downArrow);
    EXPECT_EQ(s.state().panel.index(), 2);
    EXPECT_EQ(s.state().downArrow->opacity(), 100);
    EXPECT_FLOAT_EQ(s.state().topButton->position().y, 710.0f);

    tapNode(s.state().upArrow);
    EXPECT_EQ(s.state().panel.index(), 1);
    EXPECT_EQ(s.state().downArrow->opacity(), 255);
    EXPECT_FLOAT_EQ(s.state().hairButton->position().y, 710.0f);
    EXPECT_FLOAT_EQ(s.state().topButton->position().y, 1500.0f);

    tapNode(s.state().upArrow);
    EXPECT_EQ(s.state().upArrow->opacity(), 100);
    EXPECT_EQ(effects("Button.mp3"), 4u);
}

TEST_F(WardrobeTest, WithSoundOffStepsAreSilentAndStillSparkle) {
    MUSIC = 0;
    DressUpScene& s = open();
    tapNode(s.state().dressButton);
    EXPECT_EQ(effects("MakeUp_Items.mp3"), 0u);
    EXPECT_NE(s.state().burst, nullptr);
}

TEST_F(WardrobeTest, RapidPressesEachStepOnceAndKeepEveryBurst) {
    DressUpScene& s = open();
    for (int i = 0; i < 5; ++i) tapNode(s.state().dressButton);
    EXPECT_EQ(file(s.state().dress), item("dress", 6));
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
