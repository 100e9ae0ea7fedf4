// The phase changes' far places, and the ways out of the makeup table.
#include "MakeUpFixture.h"
#include "scenes/dressup/DressUpScene.h"
#include "scenes/spa/SpaScene.h"
#include "screens/HelloWorld.h"
#include "screens/Level_Screen.h"

namespace {

using ExitsTest = MakeUpTest;

// The screen is the first child of the running scene. The result is null when there is no scene,
// when it is empty, or when another kind of screen runs, so a non-null result also proves the
// type.
template <class T>
T* runningScreen(test::Harness& h) {
    pf::Scene* scene = h.scene();
    if (scene == nullptr || scene->children().empty()) return nullptr;
    return dynamic_cast<T*>(scene->children().front().get());
}

// The offsets of 1000 are added after scaling: on 9:16 (sx 0.75) they land nearer than
// 1000 design units.
TEST_F(ExitsTest, TheFarPlacesOfPhaseFourAreUnscaledOnANarrowScreen) {
    boot(576, 1024);
    MakeUpScene& s = open();
    for (int i = 0; i < 4; ++i) tapNode(s.panel().nextButton());
    harness().advance(0.2);
    EXPECT_FLOAT_EQ(s.panel().tool(MakeUpPanel::Tool::BlushIcon)->position().x, -829.75f);
    EXPECT_FLOAT_EQ(s.panel().tool(MakeUpPanel::Tool::BlushIcon)->position().y, 80.0f);
    EXPECT_FLOAT_EQ(s.panel().tool(MakeUpPanel::Tool::LipsIcon)->position().x, 0.75f * 545 - 1000);
    EXPECT_FLOAT_EQ(s.panel().tool(MakeUpPanel::Tool::EarringIcon)->position().x, 288.0f);
    tapNode(s.panel().prevButton());
    harness().advance(0.2);
    EXPECT_FLOAT_EQ(s.panel().tool(MakeUpPanel::Tool::EarringIcon)->position().x, 1288.0f);
    EXPECT_FLOAT_EQ(s.panel().tool(MakeUpPanel::Tool::EarringIcon)->position().y, 148.0f);
    EXPECT_FLOAT_EQ(s.panel().tool(MakeUpPanel::Tool::TattooIcon)->position().y, 1548.0f);
    EXPECT_EQ(s.phase().toolFlag(3), 1);
}

TEST_F(ExitsTest, TheTattooIconNeverEntersTheVisibleArea) {
    MakeUpScene& s = open();
    for (int i = 0; i < 4; ++i) {
        tapNode(s.panel().nextButton());
        harness().advance(0.2);
        EXPECT_GT(s.panel().tool(MakeUpPanel::Tool::TattooIcon)->boundingBox().origin.y, 1024.0f);
    }
}

TEST_F(ExitsTest, NextAsksForTheAdvertisementThenOpensTheWardrobe) {
    // MUSIC also governs the tap sound, but the advertisement is asked for either way.
    for (const int music : {1, 0}) {
        SCOPED_TRACE(music);
        MUSIC = music;
        // Forgets the first round's calls, so the count below is for this round alone.
        host.clear();
        MakeUpScene& s = open();
        s.Next_MakeUp(nullptr);
        EXPECT_EQ(host.count("showInterstitial"), 1u);
        EXPECT_EQ(effects("Tap_Sound.mp3"), music == 1 ? 1u : 0u);
        // Gives the change of screen time to finish before looking at what runs.
        harness().advance(0.6);
        EXPECT_NE(runningScreen<DressUpScene>(harness()), nullptr);
    }
}

// The spa comes through the registry; while it is not in the game the table stays.
TEST_F(ExitsTest, PreviousOpensTheSpaWithoutAnAdvertisement) {
    MakeUpScene& s = open();
    s.Prev_MakeUp(nullptr);
    EXPECT_EQ(effects("Tap_Sound.mp3"), 1u);
    harness().advance(0.6);
    EXPECT_NE(runningScreen<SpaScene>(harness()), nullptr);
    EXPECT_EQ(host.count("showInterstitial"), 0u);
}

TEST_F(ExitsTest, BackHomeAndRestart) {
    open();
    harness().back();
    harness().advance(0.6);
    EXPECT_NE(runningScreen<Level_Screen>(harness()), nullptr);

    MakeUpScene& s = open();
    s.HomeMethod(nullptr);
    harness().advance(0.6);
    EXPECT_NE(runningScreen<HelloWorld>(harness()), nullptr);

    BRIDGE_CHAR_1 = 0;
    BRIDGE_CHAR_3 = 1;
    BRIDGE_LIPS = 4;
    MakeUpScene& again = open();
    again.restartgame(nullptr);
    harness().advance(0.6);
    MakeUpScene* fresh = runningScreen<MakeUpScene>(harness());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, &again);
    EXPECT_EQ(fresh->face().girl()->file(), "makeup_sweety.png");
    EXPECT_EQ(BRIDGE_LIPS, 4);
    EXPECT_TRUE(fresh->face()
                    .layer(MakeUpFace::Layer::BaseLips)
                    ->isVisible());  // every visit starts from the base look
}

}  // namespace
