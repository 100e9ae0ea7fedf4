// The washing pages: painting through the canvas, rinsing the mask off, wetting and drying
// the face, fading the dirt, and the looping shower sound.
#include <cmath>

#include "SpaFixture.h"
#include "app/SharedState.h"

namespace {

// Under the finger here, the shower head (40 left, 45 up) lies over every page mask, and
// the finger over the mask and the dirty face.
constexpr pf::Vec2 kOnFace{420, 470};

TEST_F(SpaTest, EightyFiveShowerMovesWashTheUnpaintedSoapMask) {
    open();
    grab(washPages().page(1).shower);
    ASSERT_EQ(selectedTool(), 2);
    moves(kOnFace, 84);
    EXPECT_EQ(washPages().page(1).mask->opacity(), 3);
    EXPECT_EQ(recorder.clears, 0);
    EXPECT_EQ(effects("CleanSound.mp3"), 0u);

    moves(kOnFace, 1);
    EXPECT_EQ(washPages().page(1).mask->opacity(), 0);
    EXPECT_EQ(recorder.clears, 1) << "the canvas is reset to the clean face";
    EXPECT_EQ(effects("CleanSound.mp3"), 1u);
    ASSERT_NE(rewards().cleanFace, nullptr);
    EXPECT_EQ(bursts(), 1u);

    moves(kOnFace, 5);
    EXPECT_EQ(recorder.clears, 1);
    EXPECT_EQ(effects("CleanSound.mp3"), 1u);
    EXPECT_EQ(bursts(), 1u);
}

// Drops rise by 3 to 246 and jump to 255; the towel takes them down by 3, and the move that
// dries them shows one burst, however many dry at once.
TEST_F(SpaTest, ShowerWetsTheTenDropsAndTheTowelDriesThemWithOneBurstPerMove) {
    open();
    grab(washPages().page(1).shower);
    moves(kOnFace, 82);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(face().waterDrops[i]->opacity(), 246) << i;
    moves(kOnFace, 1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(face().waterDrops[i]->opacity(), 255) << i;
    for (int i = 10; i < 13; ++i) EXPECT_EQ(face().waterDrops[i]->opacity(), 0) << i;
    release(kOnFace);

    grab(washPages().page(1).towel);
    ASSERT_EQ(selectedTool(), 3);
    EXPECT_TRUE(face().closedEyesGirl->isVisible());
    EXPECT_EQ(effects("towel touch.mp3"), 1u);
    const std::size_t before = bursts();
    moves(kOnFace, 84);
    EXPECT_EQ(face().waterDrops[0]->opacity(), 3);
    EXPECT_EQ(bursts(), before);
    moves(kOnFace, 1);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(face().waterDrops[i]->opacity(), 0) << i;
    EXPECT_EQ(bursts(), before + 1);
    ASSERT_NE(rewards().cleanStars, nullptr);
    moves(kOnFace, 3);
    EXPECT_EQ(bursts(), before + 1);
}

TEST_F(SpaTest, TheDirtFadesOnlyOnceAllFourTreatmentsAreOn) {
    open();
    const auto paintPage = [this](int page) {
        goToPage(page);
        grab(page == 1 ? washPages().page(1).painter : washPages().page(page - 1 + 1).holder);
        moves(kOnFace, 2);  // the soap touches with its first stamp, at the second move
        release(kOnFace);
    };
    const auto showerOnce = [this](int page) {
        grab(washPages().page(page).shower);
        moves(kOnFace, 1);
        release(kOnFace);
    };
    for (int page = 1; page <= 3; ++page) paintPage(page);
    EXPECT_EQ(
        washPages().page(1).applied + washPages().page(2).applied + washPages().page(3).applied, 3);
    EXPECT_EQ(washPages().page(4).applied, 0);
    showerOnce(3);
    EXPECT_EQ(face().dirtyFace->opacity(), 255);

    paintPage(4);
    EXPECT_EQ(washPages().page(4).applied, 1);
    showerOnce(4);
    EXPECT_EQ(face().dirtyFace->opacity(), 251);
    grab(washPages().page(4).shower);
    moves(kOnFace, 62);
    EXPECT_EQ(face().dirtyFace->opacity(), 3);
    moves(kOnFace, 1);
    EXPECT_EQ(face().dirtyFace->opacity(), 0);
}

TEST_F(SpaTest, TheShowerSoundLoopsWhileHeldAndStopsOnRelease) {
    const struct {
        std::int32_t music;
        std::size_t plays, stops;
    } cases[] = {{1, 1, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.music);
        MUSIC = c.music;
        open();
        harness().audioPlayer().clear();
        grab(washPages().page(1).shower);
        moves(kOnFace, 5);
        EXPECT_EQ(harness().audioPlayer().count("playEffect Shower.mp3 loop=1"), c.plays);
        EXPECT_EQ(washPages().page(1).showerSoundPlaying, c.music);
        release(kOnFace);
        EXPECT_EQ(harness().audioPlayer().count("stopEffect"), c.stops);
        EXPECT_EQ(washPages().page(1).showerSoundPlaying, 0);
        EXPECT_TRUE(washPages().page(1).shower->isVisible());
        EXPECT_FALSE(washPages().showerHead->isVisible());
        EXPECT_EQ(washPages().page(1).waterEmitter->position(), pf::Vec2(2000, 2000));
    }
}

TEST_F(SpaTest, LeavingTheSpaWithTheShowerHeldStopsItsSound) {
    open();
    grab(washPages().page(1).shower);
    moves(kOnFace, 2);
    harness().back();
    harness().advance(0.6);
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(harness().audioPlayer().count("stopEffect"), 1u);
}

// A touch the system takes away puts the shower back as a release does.
TEST_F(SpaTest, ACancelledTouchPutsTheShowerBackAndStopsItsSound) {
    open();
    grab(washPages().page(1).shower);
    moves(kOnFace, 3);
    harness().director().touchCancel(0);
    harness().step();
    EXPECT_EQ(selectedTool(), 0);
    EXPECT_EQ(harness().audioPlayer().count("stopEffect"), 1u);
    EXPECT_FALSE(washPages().showerHead->isVisible());
    EXPECT_TRUE(washPages().page(1).shower->isVisible());
}

// A fast drag leaves a trail: stamps a quarter of the brush apart from the previous point,
// the soap's 50 above the finger, a lotion's also 20 to the left.
TEST_F(SpaTest, AFastStrokeStampsAContinuousTrailInOneFlush) {
    const struct {
        int page;
        float dx;
    } cases[] = {{1, 0}, {2, -20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        open();
        goToPage(c.page);
        grab(c.page == 1 ? washPages().page(1).painter : washPages().page(2).holder);
        moves({250, 400}, 1);
        recorder = CanvasRecorder{};
        moves({550, 700}, 1);
        const float spacing = face().brush->boundingBox().size.width / 4;
        ASSERT_GE(recorder.stamps.size(), 2u);
        EXPECT_EQ(recorder.flushes, 1);
        pf::Vec2 previous{250 + c.dx, 450};
        for (const pf::Vec2& s : recorder.stamps) {
            const float gap = std::hypot(s.x - previous.x, s.y - previous.y);
            EXPECT_LE(gap, spacing + 0.01f);
            previous = s;
        }
        EXPECT_NEAR(previous.x, 550 + c.dx, 0.01f);
        EXPECT_NEAR(previous.y, 750, 0.01f);
        EXPECT_TRUE(washPages().page(1).mask->isVisible() || washPages().page(2).mask->isVisible());
        release({550, 700});
    }
}

TEST_F(SpaTest, ReleasedToolsGoBackOrSlideAway) {
    open();
    grab(washPages().page(1).painter);
    moves(kOnFace, 2);
    release(kOnFace);
    harness().advance(0.4);
    EXPECT_EQ(washPages().page(1).painter->position(), pf::Vec2(202, 110));
    EXPECT_EQ(washPages().page(1).painter->localZOrder(), 500)
        << "a picked tool keeps its raised layer";

    const struct {
        int page;
        float awayY;
    } towels[] = {{1, -1000}, {2, -600}};
    for (const auto& t : towels) {
        goToPage(t.page);
        grab(washPages().page(t.page).towel);
        moves(kOnFace, 1);
        release(kOnFace);
        harness().advance(0.4);
        EXPECT_EQ(washPages().page(t.page).usedTowel->position(), pf::Vec2(kOnFace.x, t.awayY))
            << t.page;
        EXPECT_FALSE(face().closedEyesGirl->isVisible());
    }
}

TEST_F(SpaTest, ATouchOnNothingMovesNothingAndLogsItsEnd) {
    open();
    harness().drag(700, 900, 600, 800, 0.2);
    EXPECT_EQ(selectedTool(), 0);
    EXPECT_EQ(recorder.flushes, 0);
    EXPECT_EQ(logged("X==>600.000000,Y==800.000000"), 1u);
}

}  // namespace
