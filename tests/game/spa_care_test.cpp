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
    grab(careTools().tweezers);
    ASSERT_EQ(selectedTool(), 999);
    const pf::Vec2 finger = fingerFor(face().strayHairs[0], {-140, 35});
    moves(finger, 1);
    EXPECT_EQ(careTools().tweezers->position(), finger + pf::Vec2(-60, 15));
    EXPECT_GE(effects("Twizzer.mp3"), 1u);
    EXPECT_NE(rewards().tweezersAnimate, nullptr);
    release(finger);
    harness().advance(1.6);
    EXPECT_EQ(face().strayHairs[0]->position(), pf::Vec2(200, -500));
    EXPECT_FLOAT_EQ(face().strayHairs[0]->rotation(), 500);
    EXPECT_EQ(face().strayHairs[7]->position(), pf::Vec2(469.855621f, 588.940491f));
    EXPECT_EQ(careTools().tweezers->position(), pf::Vec2(230, 80));
    EXPECT_EQ(careTools().tweezers->file(), "spasection_twizzer_open.png");
}

TEST_F(SpaTest, ThePimpleRemoverPopsThePimpleUnderItsTip) {
    open();
    goToPage(5);
    grab(careTools().pimpleRemover);
    ASSERT_EQ(selectedTool(), 100);
    const pf::Vec2 finger = fingerFor(face().pimples[8], {-120, 40});
    moves(finger, 1);
    EXPECT_FLOAT_EQ(careTools().pimpleRemover->rotation(), 30);
    EXPECT_FALSE(face().eyes->isVisible());
    EXPECT_EQ(effects("Pimple Burst.mp3"), 1u);
    release(finger);
    harness().advance(0.6);
    EXPECT_FLOAT_EQ(face().pimples[8]->scaleX(), 0);
    EXPECT_FLOAT_EQ(face().pimples[1]->scaleX(), 1);
    EXPECT_FLOAT_EQ(careTools().pimpleRemover->rotation(), 0);
    EXPECT_TRUE(face().eyes->isVisible());
}

class CucumberTest : public SpaTest {
  protected:
    void land(int k) {
        grab(careTools().cucumber(k).whole);
        const pf::Vec2 eye = careTools().cucumber(k).eyeTarget->position();
        moves(eye, 1);
        release(eye);
    }
};

TEST_F(CucumberTest, OneSliceAloneNeverStartsTheClock) {
    open();
    goToPage(6);
    land(1);
    EXPECT_TRUE(careTools().cucumber(1).slice->isVisible());
    EXPECT_EQ(careTools().cucumber(1).eyeTarget->opacity(), 0);
    EXPECT_EQ(careTools().cucumber(2).eyeTarget->opacity(), 255);
    EXPECT_TRUE(careTools().cucumber(2).slice != nullptr &&
                !careTools().cucumber(2).slice->isVisible());
    EXPECT_FALSE(careTools().watchFace->isVisible());
    EXPECT_FLOAT_EQ(careTools().cucumber(1).whole->scaleX(), 0);
    EXPECT_EQ(careTools().cucumber(1).whole->position(), pf::Vec2(180, 105));
}

// During the clock the scene hears nothing, the back key included, but the toolbar works;
// afterwards the slices fall and the cucumbers stay away from the panel.
TEST_F(CucumberTest, BothSlicesRunTheFiveSecondClock) {
    open();
    goToPage(6);
    land(1);
    grab(careTools().cucumber(2).whole);
    moves(careTools().cucumber(2).eyeTarget->position(), 1);
    EXPECT_TRUE(careTools().watchFace->isVisible());
    EXPECT_TRUE(careTools().watchHand->isVisible());
    EXPECT_TRUE(scene().listenersPaused());
    release(careTools().cucumber(2).eyeTarget->position());

    harness().back();
    harness().advance(0.6);
    ASSERT_NE(running(), nullptr) << "the back key is ignored during the clock";
    tapNode(panel().prevButton);
    EXPECT_EQ(panel().pageIndex(), 5);
    tapButton(game::ToolbarAction::Settings);
    EXPECT_EQ(scene().toolbar().foldState(), 0) << "the toolbar still answers";

    harness().advance(4.5);
    EXPECT_FALSE(careTools().watchFace->isVisible());
    EXPECT_FALSE(scene().listenersPaused());
    EXPECT_EQ(careTools().cucumbersUsed, 1);
    EXPECT_EQ(selectedTool(), 0);
    harness().advance(1.1);
    EXPECT_FLOAT_EQ(careTools().cucumber(1).slice->position().y, -600);

    goToPage(5);
    goToPage(6);
    EXPECT_FLOAT_EQ(careTools().cucumber(1).whole->scaleX(), 0);
    EXPECT_FLOAT_EQ(careTools().cucumber(2).whole->scaleX(), 0);
    EXPECT_EQ(careTools().cucumberTray->position(), pf::Vec2(230, 90));
}

// However long the steamer is dragged, one request waits, and the stars come once.
TEST_F(SpaTest, TheSteamerShowsSteamAndTheWhiteStarsOnce) {
    open();
    goToPage(6);
    grab(careTools().steamer);
    ASSERT_EQ(selectedTool(), 13);
    EXPECT_EQ(careTools().steam->particleCount(), 0u) << "no cloud gathers while it waits";
    moves({400, 300}, 1);
    EXPECT_TRUE(careTools().steam->isVisible());
    EXPECT_TRUE(careTools().steam->isActive());
    EXPECT_EQ(careTools().steam->position(), pf::Vec2(400, 430));
    EXPECT_TRUE(scene().isScheduled("ParticalWhiteStars"));
    moves({400, 300}, 60 * 4);
    EXPECT_EQ(rewards().whiteStars, nullptr);
    moves({400, 300}, 61);
    ASSERT_NE(rewards().whiteStars, nullptr);
    EXPECT_EQ(rewards().whiteStarsCount, 2);
    EXPECT_FALSE(scene().isScheduled("ParticalWhiteStars"));
    release({400, 300});
    EXPECT_FALSE(careTools().steam->isVisible());
    EXPECT_FALSE(careTools().steam->isActive());
    EXPECT_EQ(careTools().steamer->position(), pf::Vec2(565, 145));

    const std::size_t shown = bursts();
    grab(careTools().steamer);
    moves({400, 300}, 1);
    EXPECT_FALSE(scene().isScheduled("ParticalWhiteStars"));
    scene().ParticalWhiteStars(0);  // as a late timer would
    EXPECT_EQ(bursts(), shown);
}

}  // namespace
