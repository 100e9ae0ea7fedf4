// The ways out of the spa: the toolbar's next item (the advertisement first), home,
// restart, and the back key.
#include "SpaFixture.h"
#include "scenes/makeup/MakeUpScene.h"
#include "screens/HelloWorld.h"
#include "screens/Level_Screen.h"

namespace {

class SpaExitTest : public SpaTest {
  protected:
    // The other toolbar items are tapped only after this, once the toolbar has had 0.6 s to open.
    void unfold() {
        tapButton(game::ToolbarAction::Settings);
        harness().advance(0.6);
    }
    template <class S>
    S* runningScreen() {
        // The screen is the scene's first child, so an empty scene is turned away before front().
        // A screen of another class also gives null.
        pf::Scene* s = harness().scene();
        if (s == nullptr || s->children().empty()) return nullptr;
        return dynamic_cast<S*>(s->children().front().get());
    }
};

TEST_F(SpaExitTest, NextAsksForTheAdvertisementThenOpensTheMakeupTable) {
    open();
    unfold();
    // Drops the sound of the unfolding tap, so the count below is that of Next alone.
    harness().audioPlayer().clear();
    tapButton(game::ToolbarAction::Next);
    // Checked before any time passes: the request goes out with the tap, ahead of the scene
    // change.
    EXPECT_EQ(host.count("showInterstitial"), 1u);
    EXPECT_EQ(effects("Tap_Sound.mp3"), 1u);
    harness().advance(0.6);
    EXPECT_EQ(running(), nullptr);
    pf::Scene* now = harness().scene();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(dynamic_cast<MakeUpScene*>(now->children().front().get()), nullptr);
}

TEST_F(SpaExitTest, HomeRestartAndBackKey) {
    BRIDGE_CHAR_1 = 0;
    BRIDGE_CHAR_3 = 1;
    open();
    unfold();
    const SpaScene* first = running();
    harness().audioPlayer().clear();
    tapButton(game::ToolbarAction::Restart);
    harness().advance(0.6);
    ASSERT_NE(running(), nullptr);
    EXPECT_NE(running(), first);
    EXPECT_EQ(face().girl->file(), "spa_sweety.png");
    EXPECT_TRUE(scene().toolbar().isFolded());

    harness().back();
    harness().advance(0.6);
    EXPECT_NE(runningScreen<Level_Screen>(), nullptr);
    EXPECT_EQ(effects("Tap_Sound.mp3"), 1u) << "the restart taps, the back key does not";

    open();
    unfold();
    tapButton(game::ToolbarAction::Home);
    harness().advance(0.6);
    EXPECT_NE(runningScreen<HelloWorld>(), nullptr);
}

}  // namespace
