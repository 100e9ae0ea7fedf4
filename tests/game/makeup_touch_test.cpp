// Touches at the makeup table: the phase buttons, opening categories, choices at touch begin
// and at touch end, the desk's arrows, the tools put back, and the shared makeup values.
#include <cstdint>

#include "MakeUpFixture.h"
#include "platform/core/ParticleEmitter.h"

namespace {

using TouchTest = MakeUpTest;

// The order is that of categories 1 to 10: entry step - 1 belongs to category step.
// EachChoiceWritesOnlyItsOwnSharedValue indexes its expected values this way, so reordering the
// list breaks it.
std::int32_t* const kShared[] = {
    &BRIDGE_HAIR,    &BRIDGE_EYES,   &BRIDGE_EYELINER, &BRIDGE_EYESHADOW, &BRIDGE_EYELESH,
    &BRIDGE_EYEBROW, &BRIDGE_BLUZER, &BRIDGE_LIPS,     &BRIDGE_EARINGS,   &BRIDGE_TATTOO};

// Copies the numbers out rather than the pointers, so a result compares as a whole with a plain
// list of ten values.
std::vector<std::int32_t> sharedValues() {
    std::vector<std::int32_t> v;
    for (std::int32_t* p : kShared) v.push_back(*p);
    return v;
}

// Looks at the scene's direct children only; an emitter nested under a sprite would not be
// counted.
int emitters(const pf::Node& scene) {
    int n = 0;
    for (const auto& c : scene.children())
        n += dynamic_cast<pf::ParticleEmitter*>(c.get()) != nullptr;
    return n;
}

TEST_F(TouchTest, NextStepsThroughThePhasesAndStopsAtFour) {
    open();
    const struct {
        int phase;
        std::uint8_t prev, next;
        T onPanel;
    } steps[] = {{1, 255, 255, T::EyelinerIcon},
                 {2, 255, 255, T::EyelashIcon},
                 {3, 255, 255, T::BlushIcon},
                 {4, 255, 100, T::EarringIcon}};
    for (const auto& c : steps) {
        SCOPED_TRACE(c.phase);
        harness().audioPlayer().clear();
        next();
        harness().advance(0.2);
        EXPECT_EQ(scene().phase().index(), c.phase);
        EXPECT_EQ(panel().prevButton()->opacity(), c.prev);
        EXPECT_EQ(panel().nextButton()->opacity(), c.next);
        const std::int32_t flags[] = {scene().phase().toolFlag(1), scene().phase().toolFlag(2),
                                      scene().phase().toolFlag(3), scene().phase().toolFlag(4)};
        for (int set = 1; set <= 4; ++set) EXPECT_EQ(flags[set - 1], set == c.phase ? 1 : 0);
        EXPECT_LT(tool(c.onPanel)->position().x, 768.0f);
        EXPECT_EQ(effects("Tap_Sound.mp3"), 1u);
        EXPECT_EQ(effects("Slide.mp3"), 1u);
    }
    EXPECT_EQ(logged("INT_TOOLS_3 = 1"), 2u);
}

// A press beyond either end changes no tool set, but sends the end phase's open tray and
// the desk away as every other step does: nothing is left on the desk that answers no touch.
TEST_F(TouchTest, APressBeyondAnEndSendsTheOpenTrayAndTheDeskAway) {
    const struct {
        int category;  // opened in its phase, an end one
        bool forward;
        int phase, itemStep;
        std::uint8_t prev, next;
    } cases[] = {{9, true, 4, 0, 255, 100},
                 {10, true, 4, 0, 255, 100},
                 {1, false, 0, 1, 50, 255},
                 {2, false, 0, 2, 50, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        open();
        openCategory(c.category);
        const pf::Vec2 earrings = tool(T::EarringIcon)->position();
        const pf::Vec2 hair = tool(T::HairIcon)->position();
        harness().audioPlayer().clear();
        const std::size_t pastFirst = logged("Next : -1");
        c.forward ? next() : previous();
        EXPECT_EQ(logged("Next : -1") - pastFirst, c.forward ? 0u : 1u);
        EXPECT_EQ(scene().phase().index(), c.phase);
        EXPECT_EQ(panel().itemStep(), c.itemStep);
        EXPECT_EQ(page(c.category), 0);
        EXPECT_EQ(scene().phase().toolFlag(4), c.forward ? 1 : 0);
        EXPECT_EQ(effects("Tap_Sound.mp3"), 1u);
        EXPECT_EQ(effects("Slide.mp3"), 1u);
        EXPECT_GT((c.forward ? panel().nextButton() : panel().prevButton())->scaleX(), 1.0f);
        harness().advance(0.5);
        EXPECT_EQ(panel().prevButton()->opacity(), c.prev);
        EXPECT_EQ(panel().nextButton()->opacity(), c.next);
        EXPECT_EQ(tool(T::EarringIcon)->position(), earrings);  // no tool set moves
        EXPECT_EQ(tool(T::HairIcon)->position(), hair);
        EXPECT_GE(desk().sideDesk()->position().x, 768.0f);
        for (int k = 1; k <= 9; ++k) EXPECT_GE(thumb(c.category, k)->position().x, 768.0f) << k;
    }
}

TEST_F(TouchTest, PreviousStepsBackAndLogsThePhase) {
    open();
    for (int i = 0; i < 4; ++i) next();
    const struct {
        int phase;
        std::uint8_t prev, next;
    } steps[] = {{3, 255, 255}, {2, 255, 255}, {1, 255, 255}, {0, 100, 255}};
    for (const auto& c : steps) {
        SCOPED_TRACE(c.phase);
        previous();
        EXPECT_TRUE(logged("Next : " + std::to_string(c.phase)));
        EXPECT_EQ(scene().phase().index(), c.phase);
        EXPECT_EQ(panel().prevButton()->opacity(), c.prev);
        EXPECT_EQ(panel().nextButton()->opacity(), c.next);
        const std::int32_t flags[] = {scene().phase().toolFlag(1), scene().phase().toolFlag(2),
                                      scene().phase().toolFlag(3), scene().phase().toolFlag(4)};
        for (int set = 1; set <= 4; ++set) EXPECT_EQ(flags[set - 1], set == c.phase ? 1 : 0);
    }
    harness().advance(0.2);
    EXPECT_EQ(tool(T::HairIcon)->position(), pf::Vec2(235, 90));
    EXPECT_EQ(tool(T::EyelinerIcon)->position(), pf::Vec2(1200, 120));
}

TEST_F(TouchTest, OpeningACategoryHopsBringsTheDeskAndItsFirstPage) {
    open();
    harness().audioPlayer().clear();
    tapNode(tool(T::LensIcon));
    EXPECT_EQ(panel().itemStep(), 2);
    EXPECT_EQ(page(2), 1);
    EXPECT_EQ(effects("Tap_Sound.mp3"), 1u);
    EXPECT_EQ(effects("Slide.mp3"), 1u);
    harness().advance(0.3);
    EXPECT_EQ(tool(T::LensIcon)->position(), pf::Vec2(525, 120));  // stays 10 below its rest
    EXPECT_EQ(desk().sideDesk()->position(), at(game::makeup::kSideDesk.in));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(thumb(2, k)->position().x, 710.0f);
    for (int k = 4; k <= 9; ++k) EXPECT_EQ(thumb(2, k)->position().x, 1200.0f);
    // Opening hair sends the lens tray away.
    tapNode(tool(T::HairIcon));
    harness().advance(0.3);
    EXPECT_EQ(page(2), 0);
    EXPECT_EQ(page(1), 1);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(thumb(2, k)->position().x, 1200.0f);
}

TEST_F(TouchTest, ATouchFromTheIconToASlidInThumbnailChoosesIt) {
    open();
    const pf::Vec2 icon = middle(tool(T::HairIcon));
    harness().down(icon.x, icon.y);
    harness().advance(0.3);
    const pf::Vec2 third = middle(thumb(1, 3));
    harness().move(third.x, third.y);
    harness().up(third.x, third.y);
    harness().step();
    EXPECT_EQ(BRIDGE_HAIR, 3);
    EXPECT_EQ(layer(L::Hair)->file(), "makeup_hair_03.png");
    EXPECT_EQ(effects("MakeUp_Items.mp3"), 1u);
}

TEST_F(TouchTest, ALipstickChosenAtTouchBeginHoldsWhenTheTouchEndsElsewhere) {
    open();
    openCategory(8);
    while (page(8) < 2) tapNode(desk().downArrow());
    harness().advance(0.3);
    const pf::Vec2 fifth = middle(thumb(8, 5));
    harness().down(fifth.x, fifth.y);
    harness().step();
    EXPECT_EQ(BRIDGE_LIPS, 5);  // written at touch begin
    EXPECT_EQ(panel().activeTool(), 6);
    harness().move(300, 600);
    harness().up(300, 600);
    harness().step();
    EXPECT_EQ(face().choice(6), 5);
    EXPECT_EQ(panel().activeTool(), 0);
    EXPECT_FALSE(layer(L::BaseLips)->isVisible());
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(overlay(8, k)->isVisible(), k == 5) << k;
}

TEST_F(TouchTest, AnEyebrowChoiceIsReassertedByAnyLaterTouchInItsCategory) {
    open();
    openCategory(6);
    choose(6, 4);
    // Something else showing the base again; a touch on the face puts overlay 4 back.
    pf::Sprite* base = layer(L::BaseEyebrow);
    base->setVisible(true);
    overlay(6, 4)->setVisible(false);
    harness().audioPlayer().clear();
    tapNode(face().girl());
    EXPECT_FALSE(base->isVisible());
    EXPECT_TRUE(overlay(6, 4)->isVisible());
    EXPECT_EQ(effects("MakeUp_Items.mp3"), 0u);
}

TEST_F(TouchTest, TheFirstTattooShowsItsOwnImageWithStars) {
    open();
    openCategory(10);
    ASSERT_EQ(panel().itemStep(), 10);
    choose(10, 1);
    EXPECT_TRUE(layer(L::Tattoo)->isVisible());
    EXPECT_EQ(layer(L::Tattoo)->file(), "makeup_tatto_10.png");
    EXPECT_EQ(BRIDGE_TATTOO, 1);
    EXPECT_NE(face().leftEyeStars(), nullptr);
    choose(10, 7);
    EXPECT_EQ(layer(L::Tattoo)->file(), "makeup_tatto_07.png");
}

TEST_F(TouchTest, TwoLensChoicesLeaveFourEmitters) {
    MakeUpScene& s = open();
    openCategory(2);
    choose(2, 2);
    const pf::ParticleEmitter* firstLeft = face().leftEyeStars();
    choose(2, 3);
    EXPECT_EQ(emitters(s), 4);
    EXPECT_NE(face().leftEyeStars(), firstLeft);
    EXPECT_EQ(layer(L::Eyes)->file(), "makeup_eyes_03.png");
    EXPECT_FLOAT_EQ(face().leftEyeStars()->scaleX(), 1.7f);
    EXPECT_EQ(face().leftEyeStars()->localZOrder(), 100);
}

TEST_F(TouchTest, TheArrowsPageTheOpenTrayAndStopAtTheEnds) {
    open();
    openCategory(4);
    const struct {
        bool forward;
        int page;
        std::uint8_t up, down;
    } presses[] = {{true, 2, 255, 255},  {true, 3, 255, 100},  {true, 3, 255, 100},
                   {false, 2, 255, 255}, {false, 1, 100, 255}, {false, 1, 100, 255}};
    for (const auto& p : presses) {
        tapNode(p.forward ? desk().downArrow() : desk().upArrow());
        EXPECT_EQ(page(4), p.page);
        EXPECT_EQ(desk().upArrow()->opacity(), p.up);
        EXPECT_EQ(desk().downArrow()->opacity(), p.down);
    }
    EXPECT_EQ(logged("ITEM_STEP = 4"), 3u);
    // Hair logs nothing when paged back; with nothing open the arrows only click.
    openCategory(1);
    tapNode(desk().upArrow());
    EXPECT_FALSE(logged("ITEM_STEP = 1"));
}

TEST_F(TouchTest, TheToolIsTakenUpForTheTouchAndPutBackAfter) {
    open();
    openCategory(4);
    const pf::Vec2 onFace = middle(face().girl());
    harness().down(onFace.x, onFace.y);
    harness().step();
    EXPECT_EQ(panel().activeTool(), 2);
    harness().up(onFace.x, onFace.y);
    harness().step();
    EXPECT_EQ(panel().activeTool(), 0);
    harness().advance(0.6);
    EXPECT_EQ(tool(T::EyeshadowBrush)->position(), pf::Vec2(590, 120));
    EXPECT_FLOAT_EQ(tool(T::EyeshadowBrush)->scaleX(), 1.0f);
}

// Each shared value is written by its own category's choice, at the moment its kind says,
// and by nothing else: opening, paging and touches elsewhere write nothing.
TEST_F(TouchTest, EachChoiceWritesOnlyItsOwnSharedValue) {
    for (int step = 1; step <= MakeUpScene::kCategories; ++step) {
        SCOPED_TRACE(step);
        resetSharedState();
        BRIDGE_CHAR_1 = 1;
        open();
        openCategory(step);
        tapNode(desk().downArrow());
        tapNode(face().girl());
        EXPECT_EQ(sharedValues(), std::vector<std::int32_t>(10, 0));
        harness().advance(0.3);
        const pf::Vec2 at = middle(thumb(step, 5));
        harness().down(at.x, at.y);
        harness().step();
        const bool atBegin = cat(step).brush != nullptr;
        EXPECT_EQ(*cat(step).shared, atBegin ? 5 : 0);
        harness().up(at.x, at.y);
        harness().step();
        std::vector<std::int32_t> expected(10, 0);
        expected[static_cast<size_t>(step - 1)] = 5;
        EXPECT_EQ(sharedValues(), expected);
    }
}

// The eyeliner's value follows its choice at every touch while the category is open.
TEST_F(TouchTest, TheEyelinerIsWrittenAgainAtEveryTouch) {
    open();
    openCategory(3);
    choose(3, 2);
    EXPECT_EQ(BRIDGE_EYELINER, 2);
    BRIDGE_EYELINER = 7;
    tapNode(face().girl());
    EXPECT_EQ(BRIDGE_EYELINER, 2);
    BRIDGE_EYESHADOW = 7;
    openCategory(4);  // a touch that opens eye shadow is no longer in the eyeliner
    BRIDGE_EYELINER = 7;
    tapNode(face().girl());
    EXPECT_EQ(BRIDGE_EYELINER, 7);
    EXPECT_EQ(BRIDGE_EYESHADOW, 7);
}

TEST_F(TouchTest, WithSoundOffEverythingRunsTheSameInSilence) {
    MUSIC = 0;
    open();
    openCategory(1);
    choose(1, 8);
    next();
    openCategory(4);
    choose(4, 3);
    previous();
    tapNode(desk().downArrow());
    tapNode(desk().upArrow());
    EXPECT_EQ(BRIDGE_HAIR, 8);
    EXPECT_EQ(BRIDGE_EYESHADOW, 3);
    EXPECT_EQ(effects(), 0u);
}

TEST_F(TouchTest, FastTapsAndDragsOffTheScreenBreakNothing) {
    open();
    for (int i = 0; i < 12; ++i) {
        next();
        tapNode(desk().downArrow());
        previous();
    }
    openCategory(7);
    harness().drag(700, 700, 2000, -500, 0.1);
    harness().drag(-100, 2000, 710, 525, 0.05);
    harness().advance(1.0);
    EXPECT_GE(scene().phase().index(), 0);
    EXPECT_LE(scene().phase().index(), 4);
    EXPECT_EQ(panel().activeTool(), 0);
}

}  // namespace
