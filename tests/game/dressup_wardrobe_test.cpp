#include <cstdio>

#include "DressUpFixture.h"
#include "platform/core/ParticleEmitter.h"
#include "scenes/dressup/DressUpPlacement.h"

namespace {

using Button = DressUpPanel::Button;
using FigureLayer = pf::Sprite* DressUpScene::Figure::*;

// The file name of a variant, its number padded to two digits: item("bag", 2) gives
// dressup_bag_02.png.
std::string item(const char* family, int number) {
    char name[64];
    std::snprintf(name, sizeof name, "dressup_%s_%02d.png", family, number);
    return name;
}

class WardrobeTest : public DressUpTest {
  protected:
    void press(Button button) {
        DressUpScene& s = scene();
        const bool pageTwo = button == &DressUpPanel::Nodes::topButton ||
                             button == &DressUpPanel::Nodes::bottomButton ||
                             button == &DressUpPanel::Nodes::coatButton ||
                             button == &DressUpPanel::Nodes::necklaceButton ||
                             button == &DressUpPanel::Nodes::shoesButton;
        if (pageTwo && s.panel().page() != 2) tapNode(s.panel().nodes().downArrow);
        if (!pageTwo && s.panel().page() != 1) tapNode(s.panel().nodes().upArrow);
        tapNode(s.panel().button(button));
    }
};

TEST_F(WardrobeTest, FirstPressOfEachCategory) {
    const struct {
        Button button;
        FigureLayer layer;
        std::string shown;
    } cases[] = {
        {&DressUpPanel::Nodes::hairButton, &DressUpScene::Figure::hair, item("hair", 2)},
        {&DressUpPanel::Nodes::dressButton, &DressUpScene::Figure::dress, item("dress", 2)},
        {&DressUpPanel::Nodes::necklaceButton, &DressUpScene::Figure::stocks, item("stocks", 2)},
        {&DressUpPanel::Nodes::shoesButton, &DressUpScene::Figure::shoes, item("shoes", 2)},
        {&DressUpPanel::Nodes::glovesButton, &DressUpScene::Figure::gloves, item("gloves", 2)},
        {&DressUpPanel::Nodes::coatButton, &DressUpScene::Figure::coat, item("coat", 1)},
        {&DressUpPanel::Nodes::topButton, &DressUpScene::Figure::top, item("top", 1)},
        {&DressUpPanel::Nodes::bottomButton, &DressUpScene::Figure::bottom, item("bottom", 2)},
        {&DressUpPanel::Nodes::bagButton, &DressUpScene::Figure::bag, item("bag", 2)},
        {&DressUpPanel::Nodes::braceletButton, &DressUpScene::Figure::bracelet, item("baslet", 2)},
    };
    for (const auto& c : cases) {
        DressUpScene& s = open();
        press(c.button);
        EXPECT_EQ(file(s.figure().*c.layer), c.shown);
        EXPECT_TRUE((s.figure().*c.layer)->isVisible()) << c.shown;
        EXPECT_EQ(effects("MakeUp_Items.mp3"), 1u) << c.shown;
        harness.audioPlayer().clear();
    }
}

TEST_F(WardrobeTest, SixteenBagPressesWrapAfterTheFifteenth) {
    DressUpScene& s = open();
    for (int press = 1; press <= 16; ++press) {
        tapNode(s.panel().nodes().bagButton);
        const int expected = press <= 14 ? press + 1 : press - 14;
        EXPECT_EQ(file(s.figure().bag), item("bag", expected)) << "press " << press;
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
            press(&DressUpPanel::Nodes::bottomButton);
            ++done;
        }
        EXPECT_EQ(file(s.figure().bottom), item("bottom", c.number)) << "press " << c.press;
    }
}

TEST_F(WardrobeTest, ADressTakesOffTopBottomAndCoatAndATopBringsBothBack) {
    DressUpScene& s = open();
    press(&DressUpPanel::Nodes::coatButton);
    ASSERT_TRUE(s.figure().coat->isVisible());
    press(&DressUpPanel::Nodes::dressButton);
    EXPECT_TRUE(s.figure().dress->isVisible());
    EXPECT_FALSE(s.figure().coat->isVisible());
    EXPECT_FALSE(s.figure().top->isVisible());
    EXPECT_FALSE(s.figure().bottom->isVisible());

    press(&DressUpPanel::Nodes::coatButton);  // a coat over the dress
    EXPECT_TRUE(s.figure().coat->isVisible());
    EXPECT_TRUE(s.figure().dress->isVisible());

    press(&DressUpPanel::Nodes::topButton);
    EXPECT_FALSE(s.figure().dress->isVisible());
    EXPECT_TRUE(s.figure().top->isVisible());
    EXPECT_TRUE(s.figure().bottom->isVisible());
    EXPECT_TRUE(s.figure().coat->isVisible());
    EXPECT_EQ(file(s.figure().bottom), item("bottom", 1));
}

TEST_F(WardrobeTest, TheEighthCoatSparklesAtTheDress) {
    DressUpScene& s = open();
    for (int i = 0; i < 7; ++i) press(&DressUpPanel::Nodes::coatButton);
    EXPECT_FLOAT_EQ(s.figure().burst->position().x, static_cast<float>(wardrobe::kCoatBurstAt.x));
    press(&DressUpPanel::Nodes::coatButton);
    EXPECT_EQ(file(s.figure().coat), item("coat", 8));
    ASSERT_NE(s.figure().burst, nullptr);
    EXPECT_FLOAT_EQ(s.figure().burst->position().x, static_cast<float>(wardrobe::kDressBurstAt.x));
    EXPECT_FLOAT_EQ(s.figure().burst->position().y, static_cast<float>(wardrobe::kDressBurstAt.y));
}

TEST_F(WardrobeTest, PairedBurstsAndNoBurstForStocksAndBags) {
    DressUpScene& s = open();
    tapNode(s.panel().nodes().bagButton);
    EXPECT_EQ(s.figure().burst, nullptr);
    EXPECT_EQ(s.figure().firstBurst, nullptr);
    press(&DressUpPanel::Nodes::shoesButton);
    ASSERT_NE(s.figure().firstBurst, nullptr);
    ASSERT_NE(s.figure().secondBurst, nullptr);
    EXPECT_FLOAT_EQ(s.figure().firstBurst->position().x,
                    static_cast<float>(wardrobe::kShoeBurstsAt[0].x));
    EXPECT_FLOAT_EQ(s.figure().secondBurst->position().x,
                    static_cast<float>(wardrobe::kShoeBurstsAt[1].x));
    EXPECT_EQ(s.figure().firstBurst->localZOrder(), wardrobe::kBurstZ);
}

TEST_F(WardrobeTest, DownArrowTwiceThenUp) {
    DressUpScene& s = open();
    tapNode(s.panel().nodes().downArrow);
    EXPECT_EQ(s.panel().page(), 2);
    EXPECT_FLOAT_EQ(s.panel().nodes().topButton->position().y, 710.0f);
    EXPECT_FLOAT_EQ(s.panel().nodes().hairButton->position().y, -710.0f);
    EXPECT_EQ(s.panel().nodes().downArrow->opacity(), 255);

    tapNode(s.panel().nodes().downArrow);
    EXPECT_EQ(s.panel().page(), 2);
    EXPECT_EQ(s.panel().nodes().downArrow->opacity(), 100);
    EXPECT_FLOAT_EQ(s.panel().nodes().topButton->position().y, 710.0f);

    tapNode(s.panel().nodes().upArrow);
    EXPECT_EQ(s.panel().page(), 1);
    EXPECT_EQ(s.panel().nodes().downArrow->opacity(), 255);
    EXPECT_FLOAT_EQ(s.panel().nodes().hairButton->position().y, 710.0f);
    EXPECT_FLOAT_EQ(s.panel().nodes().topButton->position().y, 1500.0f);

    tapNode(s.panel().nodes().upArrow);
    EXPECT_EQ(s.panel().nodes().upArrow->opacity(), 100);
    EXPECT_EQ(effects("Button.mp3"), 4u);
}

TEST_F(WardrobeTest, WithSoundOffStepsAreSilentAndStillSparkle) {
    MUSIC = 0;
    DressUpScene& s = open();
    tapNode(s.panel().nodes().dressButton);
    EXPECT_EQ(effects("MakeUp_Items.mp3"), 0u);
    EXPECT_NE(s.figure().burst, nullptr);
}

TEST_F(WardrobeTest, RapidPressesEachStepOnceAndKeepEveryBurst) {
    DressUpScene& s = open();
    for (int i = 0; i < 5; ++i) tapNode(s.panel().nodes().dressButton);
    EXPECT_EQ(file(s.figure().dress), item("dress", 6));
    size_t emitters = 0;
    for (const auto& child : s.children()) {
        if (dynamic_cast<pf::ParticleEmitter*>(child.get()) != nullptr) ++emitters;
    }
    EXPECT_EQ(emitters, 5u);
}

TEST_F(WardrobeTest, BackKeyReturnsToTheSectionScreen) {
    open();
    harness.back();
    // Gives the change of scene time to run before the host's calls are counted.
    harness.advance(0.6);
    EXPECT_EQ(host.count("showInterstitial"), 1u);
}

}  // namespace
