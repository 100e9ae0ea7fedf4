// The six pages of the tool panel: the steps there and back, the canvas resets, the button
// opacities, and the presses absorbed at both ends.
#include "SpaFixture.h"

namespace {

struct PageStep {
    bool forward;
    int pageIndex;  // after the press
    bool resetsCanvas;
    std::uint8_t prevOpacity, nextOpacity;
};

// Forward to the last page and back to the first.
// clang-format off
const PageStep kWalk[] = {
    {true, 1, true, 255, 255},  {true, 2, true, 255, 255},  {true, 3, true, 255, 255},
    {true, 4, false, 255, 255}, {true, 5, false, 255, 100},
    {false, 4, true, 255, 255}, {false, 3, true, 255, 255}, {false, 2, true, 255, 255},
    {false, 1, true, 255, 255}, {false, 0, true, 100, 255},
};
// clang-format on

TEST_F(SpaTest, EachStepSetsThePageResetsTheCanvasOrNotAndLightsTheButtons) {
    open();
    for (const PageStep& s : kWalk) {
        SCOPED_TRACE(testing::Message() << (s.forward ? "next to " : "prev to ") << s.pageIndex);
        const int clears = recorder.clears;
        const std::size_t taps = effects("Tap_Sound.mp3");
        const std::string line = "Next : " + std::to_string(s.pageIndex);
        const std::size_t lines = logged(line);
        tapNode(s.forward ? n().nextButton : n().prevButton);
        EXPECT_EQ(n().pageIndex(), s.pageIndex);
        EXPECT_EQ(n().phase, s.pageIndex + 1);
        EXPECT_EQ(recorder.clears - clears, s.resetsCanvas ? 1 : 0);
        EXPECT_EQ(n().prevButton->opacity(), s.prevOpacity);
        EXPECT_EQ(n().nextButton->opacity(), s.nextOpacity);
        EXPECT_EQ(effects("Tap_Sound.mp3"), taps + 1);
        EXPECT_EQ(logged(line), lines + 1);
        harness().advance(0.6);
    }
}

// A press beyond an end wobbles and logs what it asked for, then is clamped back in silence.
TEST_F(SpaTest, PressesBeyondTheEndsAreAbsorbed) {
    const struct {
        int startPage;
        bool forward;
        const char* line;
        int pageIndex;
    } cases[] = {{1, false, "Next : -1", 0}, {6, true, "Next : 6", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        open();
        goToPage(c.startPage);
        const pf::Vec2 steamer = n().steamer->position();
        const pf::Vec2 soap = n().soap->position();
        const std::uint8_t prev = n().prevButton->opacity();
        const int clears = recorder.clears;
        const std::size_t taps = effects("Tap_Sound.mp3");
        pf::Sprite* button = c.forward ? n().nextButton : n().prevButton;
        tapNode(button);
        EXPECT_LT(button->scaleX(), 1.0f) << "the button wobbles";
        EXPECT_EQ(logged(c.line), 1u);
        EXPECT_EQ(n().pageIndex(), c.pageIndex);
        EXPECT_EQ(effects("Tap_Sound.mp3"), taps);
        EXPECT_EQ(recorder.clears, clears);
        EXPECT_EQ(n().prevButton->opacity(), prev);
        harness().advance(0.6);
        EXPECT_EQ(n().steamer->position(), steamer);
        EXPECT_EQ(n().soap->position(), soap);
        EXPECT_EQ(button->scaleX(), 1.0f);
    }
}

// Where the tools and masks stand after each kind of step, in design units at 3:4.
TEST_F(SpaTest, ToolsSlideAndMasksAreParkedEmpty) {
    open();
    goToPage(2);
    EXPECT_EQ(n().soap->position(), pf::Vec2(-500, 110));
    EXPECT_EQ(n().towel[1]->position(), pf::Vec2(-500, 80));
    EXPECT_EQ(n().soapMask->position(), pf::Vec2(-500, 506.008209f));
    EXPECT_EQ(n().soapMask->opacity(), 0);
    EXPECT_EQ(n().lotionBottle[1]->position(), pf::Vec2(155.375259f, 100));
    EXPECT_EQ(n().lotionApplier[1]->position(), pf::Vec2(225.235107f, 100.714226f));
    EXPECT_EQ(n().shower[2]->position(), pf::Vec2(375, 110));
    EXPECT_EQ(n().lotionMask[1]->opacity(), 0);

    goToPage(5);
    EXPECT_EQ(n().tweezers->position(), pf::Vec2(230, 80));
    EXPECT_EQ(n().pimpleRemover->position(), pf::Vec2(570, 80));
    EXPECT_EQ(n().lotionApplier[3]->position(), pf::Vec2(-500, 100.714226f));
    goToPage(6);
    EXPECT_EQ(n().cucumber[2]->position(), pf::Vec2(280, 105));
    EXPECT_EQ(n().steamer->position(), pf::Vec2(565, 145));
    EXPECT_EQ(n().tweezers->position(), pf::Vec2(-500, 80));

    goToPage(4);
    EXPECT_EQ(n().tweezers->position(), pf::Vec2(1536, 80));
    EXPECT_EQ(n().steamer->position(), pf::Vec2(1524, 145));
    EXPECT_EQ(n().towel[4]->position(), pf::Vec2(595, 80));
    goToPage(3);
    EXPECT_EQ(n().towel[4]->position(), pf::Vec2(1536, 80));
    EXPECT_EQ(n().lotionMask[3]->position(), pf::Vec2(-500, 507.003296f));
    goToPage(1);
    EXPECT_EQ(n().shower[1]->position(), pf::Vec2(375, 110));
    EXPECT_EQ(n().lotionMask[1]->position(), pf::Vec2(1385, 507.003296f));
    EXPECT_EQ(n().lotionBottle[2]->position(), pf::Vec2(1524, 100));
}

// The page button and the new page's tools are tested by the same touch; the tools are
// still off screen then, so nothing is picked.
TEST_F(SpaTest, APagePressPicksNothing) {
    open();
    tapNode(n().nextButton);
    EXPECT_EQ(n().selectedTool, 0);
}

}  // namespace
