// The care tools of pages 5 and 6: the tweezers, the pimple remover, the cucumber clock and
// the steamer.
#include "SpaFixture.h"

namespace {

// Where the finger must be for a probe, `offset` from it, to sit on `target`.
pf::Vec2 fingerFor(const pf::Node* target, pf::Vec2 offset) {
    // The probe sits at finger plus offset, so the offset is taken away here. A target at (300,
    // 500) with offset (-140, 35) gives the finger (440, 465), and adding the offset leads back to
    // (300, 500).
    return target->position() - offset;
}

TEST_F(SpaTest, TheTweezersTipSendsAHairFlyingWithAPinch) {
    open();
    goToPage(5);
    grab(n().tweezers);
    ASSERT_EQ(n().selectedTool, 999);
    // The tip that catches hairs is 140 left of the finger and 35 above it, while the sprite
    // itself is placed only 60 left and 15 above.
    const pf::Vec2 finger = fingerFor(n().strayHairs[0], {-140, 35});
    moves(finger, 1);
    EXPECT_EQ(n().tweezers->position(), finger + pf::Vec2(-60, 15));
    EXPECT_GE(effects("Twizzer.mp3"), 1u);
    EXPECT_NE(n().tweezersAnimate, nullptr);
    release(finger);
    harness().advance(1.6);
    // A plucked hair is not removed: it ends below the screen, turned by 500 degrees. Hair 7 must
    // keep its place, which shows that one pinch does not take them all.
    EXPECT_EQ(n().strayHairs[0]->position(), pf::Vec2(200, -500));
    EXPECT_FLOAT_EQ(n().strayHairs[0]->rotation(), 500);
    EXPECT_EQ(n().strayHairs[7]->position(), pf::Vec2(469.855621f, 588.940491f));
    EXPECT_EQ(n().tweezers->position(), pf::Vec2(230, 80));
    EXPECT_EQ(n().tweezers->file(), "spasection_twizzer_open.png");
}

TEST_F(SpaTest, ThePimpleRemoverPopsThePimpleUnderItsTip) {
    open();
    goToPage(5);
    grab(n().pimpleRemover);
    ASSERT_EQ(n().selectedTool, 100);
    const pf::Vec2 finger = fingerFor(n().pimples[8], {-120, 40});
    moves(finger, 1);
    EXPECT_FLOAT_EQ(n().pimpleRemover->rotation(), 30);
    EXPECT_FALSE(n().eyes->isVisible());
    EXPECT_EQ(effects("Pimple Burst.mp3"), 1u);
    release(finger);
    harness().advance(0.6);
    // A popped pimple stays as a node shrunk to nothing. Pimple 1, away from the tip, keeps its
    // full size.
    EXPECT_FLOAT_EQ(n().pimples[8]->scaleX(), 0);
    EXPECT_FLOAT_EQ(n().pimples[1]->scaleX(), 1);
    EXPECT_FLOAT_EQ(n().pimpleRemover->rotation(), 0);
    EXPECT_TRUE(n().eyes->isVisible());
}

class CucumberTest : public SpaTest {
  protected:
    // Carries cucumber k to its own eye and lets go there. Page 6 must already be open, or the
    // cucumber is not in the panel to be grabbed.
    void land(int k) {
        grab(n().cucumber[k]);
        const pf::Vec2 eye = n().eyeTarget[k]->position();
        moves(eye, 1);
        release(eye);
    }
};

TEST_F(CucumberTest, OneSliceAloneNeverStartsTheClock) {
    open();
    goToPage(6);
    land(1);
    EXPECT_TRUE(n().cucumberSlice[1]->isVisible());
    EXPECT_EQ(n().eyeTarget[1]->opacity(), 0);
    EXPECT_EQ(n().eyeTarget[2]->opacity(), 255);
    EXPECT_TRUE(n().cucumberSlice[2] != nullptr && !n().cucumberSlice[2]->isVisible());
    EXPECT_FALSE(n().watchFace->isVisible());
    // The used cucumber does go back to its panel place, but at scale 0, so position alone does
    // not tell whether it is still on offer.
    EXPECT_FLOAT_EQ(n().cucumber[1]->scaleX(), 0);
    EXPECT_EQ(n().cucumber[1]->position(), pf::Vec2(180, 105));
}

// During the clock the scene hears nothing, the back key included, but the toolbar works;
// afterwards the slices fall and the cucumbers stay away from the panel.
TEST_F(CucumberTest, BothSlicesRunTheFiveSecondClock) {
    open();
    goToPage(6);
    land(1);
    // The second slice is carried without land(), because the clock has to be seen running before
    // the finger lifts: the move starts it, not the release.
    grab(n().cucumber[2]);
    moves(n().eyeTarget[2]->position(), 1);
    EXPECT_TRUE(n().watchFace->isVisible());
    EXPECT_TRUE(n().watchHand->isVisible());
    EXPECT_TRUE(scene().listenersPaused());
    release(n().eyeTarget[2]->position());

    harness().back();
    // The exit tests allow the same 0.6 s for a scene change, so a back key that got through would
    // show by now.
    harness().advance(0.6);
    ASSERT_NE(running(), nullptr) << "the back key is ignored during the clock";
    tapNode(n().prevButton);
    // The index counts from 0, so 5 is still page 6 and the press did nothing.
    EXPECT_EQ(n().pageIndex(), 5);
    tapButton(game::ToolbarAction::Settings);
    EXPECT_EQ(scene().toolbar().foldState(), 0) << "the toolbar still answers";

    // With the 0.6 s above this makes 5.1 s, just past the end of the clock.
    harness().advance(4.5);
    EXPECT_FALSE(n().watchFace->isVisible());
    EXPECT_FALSE(scene().listenersPaused());
    EXPECT_EQ(n().cucumbersUsed, 1);
    EXPECT_EQ(n().selectedTool, 0);
    harness().advance(1.1);
    EXPECT_FLOAT_EQ(n().cucumberSlice[1]->position().y, -600);

    // Leaving and returning slides the panel in again. The tray comes back, but the used cucumbers
    // must stay at scale 0.
    goToPage(5);
    goToPage(6);
    EXPECT_FLOAT_EQ(n().cucumber[1]->scaleX(), 0);
    EXPECT_FLOAT_EQ(n().cucumber[2]->scaleX(), 0);
    EXPECT_EQ(n().cucumberTray->position(), pf::Vec2(230, 90));
}

// However long the steamer is dragged, one request waits, and the stars come once.
TEST_F(SpaTest, TheSteamerShowsSteamAndTheWhiteStarsOnce) {
    open();
    goToPage(6);
    grab(n().steamer);
    ASSERT_EQ(n().selectedTool, 13);
    EXPECT_EQ(n().steam->particleCount(), 0u) << "no cloud gathers while it waits";
    moves({400, 300}, 1);
    EXPECT_TRUE(n().steam->isVisible());
    EXPECT_TRUE(n().steam->isActive());
    // The cloud stands 130 above the finger, 300 + 130 = 430.
    EXPECT_EQ(n().steam->position(), pf::Vec2(400, 430));
    EXPECT_TRUE(scene().isScheduled("ParticalWhiteStars"));
    // The request made by the first move is still waiting after 241 moves and has fired by the
    // 302nd. If each move renewed it, the stars would not come during the drag.
    moves({400, 300}, 60 * 4);
    EXPECT_EQ(n().whiteStars, nullptr);
    moves({400, 300}, 61);
    ASSERT_NE(n().whiteStars, nullptr);
    EXPECT_EQ(n().whiteStarsCount, 2);
    EXPECT_FALSE(scene().isScheduled("ParticalWhiteStars"));
    release({400, 300});
    EXPECT_FALSE(n().steam->isVisible());
    EXPECT_FALSE(n().steam->isActive());
    EXPECT_EQ(n().steamer->position(), pf::Vec2(565, 145));

    const std::size_t shown = bursts();
    grab(n().steamer);
    moves({400, 300}, 1);
    EXPECT_FALSE(scene().isScheduled("ParticalWhiteStars"));
    // Calling the handler directly shows that it refuses a second burst by itself, not only
    // because nothing is scheduled.
    scene().ParticalWhiteStars(0);  // as a late timer would
    EXPECT_EQ(bursts(), shown);
}

}  // namespace
