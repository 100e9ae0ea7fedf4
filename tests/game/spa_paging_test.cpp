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
        tapNode(s.forward ? panel().nextButton : panel().prevButton);
        EXPECT_EQ(panel().pageIndex(), s.pageIndex);
        EXPECT_EQ(panel().phase, s.pageIndex + 1);
        EXPECT_EQ(recorder.clears - clears, s.resetsCanvas ? 1 : 0);
        EXPECT_EQ(panel().prevButton->opacity(), s.prevOpacity);
        EXPECT_EQ(panel().nextButton->opacity(), s.nextOpacity);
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
        const pf::Vec2 steamer = careTools().steamer->position();
        const pf::Vec2 soap = washPages().page(1).painter->position();
        const std::uint8_t prev = panel().prevButton->opacity();
        const int clears = recorder.clears;
        const std::size_t taps = effects("Tap_Sound.mp3");
        pf::Sprite* button = c.forward ? panel().nextButton : panel().prevButton;
        tapNode(button);
        EXPECT_LT(button->scaleX(), 1.0f) << "the button wobbles";
        EXPECT_EQ(logged(c.line), 1u);
        EXPECT_EQ(panel().pageIndex(), c.pageIndex);
        EXPECT_EQ(effects("Tap_Sound.mp3"), taps);
        EXPECT_EQ(recorder.clears, clears);
        EXPECT_EQ(panel().prevButton->opacity(), prev);
        harness().advance(0.6);
        EXPECT_EQ(careTools().steamer->position(), steamer);
        EXPECT_EQ(washPages().page(1).painter->position(), soap);
        EXPECT_EQ(button->scaleX(), 1.0f);
    }
}

// Where the tools and masks stand after each kind of step, in design units at 3:4.
TEST_F(SpaTest, ToolsSlideAndMasksAreParkedEmpty) {
    open();
    goToPage(2);
    EXPECT_EQ(washPages().page(1).painter->position(), pf::Vec2(-500, 110));
    EXPECT_EQ(washPages().page(1).towel->position(), pf::Vec2(-500, 80));
    EXPECT_EQ(washPages().page(1).mask->position(), pf::Vec2(-500, 506.008209f));
    EXPECT_EQ(washPages().page(1).mask->opacity(), 0);
    EXPECT_EQ(washPages().page(2).holder->position(), pf::Vec2(155.375259f, 100));
    EXPECT_EQ(washPages().page(2).painter->position(), pf::Vec2(225.235107f, 100.714226f));
    EXPECT_EQ(washPages().page(2).shower->position(), pf::Vec2(375, 110));
    EXPECT_EQ(washPages().page(2).mask->opacity(), 0);

    goToPage(5);
    EXPECT_EQ(careTools().tweezers->position(), pf::Vec2(230, 80));
    EXPECT_EQ(careTools().pimpleRemover->position(), pf::Vec2(570, 80));
    EXPECT_EQ(washPages().page(4).painter->position(), pf::Vec2(-500, 100.714226f));
    goToPage(6);
    EXPECT_EQ(careTools().cucumber(2).whole->position(), pf::Vec2(280, 105));
    EXPECT_EQ(careTools().steamer->position(), pf::Vec2(565, 145));
    EXPECT_EQ(careTools().tweezers->position(), pf::Vec2(-500, 80));

    goToPage(4);
    EXPECT_EQ(careTools().tweezers->position(), pf::Vec2(1536, 80));
    EXPECT_EQ(careTools().steamer->position(), pf::Vec2(1524, 145));
    EXPECT_EQ(washPages().page(4).towel->position(), pf::Vec2(595, 80));
    goToPage(3);
    EXPECT_EQ(washPages().page(4).towel->position(), pf::Vec2(1536, 80));
    EXPECT_EQ(washPages().page(4).mask->position(), pf::Vec2(-500, 507.003296f));
    goToPage(1);
    EXPECT_EQ(washPages().page(1).shower->position(), pf::Vec2(375, 110));
    EXPECT_EQ(washPages().page(2).mask->position(), pf::Vec2(1385, 507.003296f));
    EXPECT_EQ(washPages().page(3).holder->position(), pf::Vec2(1524, 100));
}

// The page button and the new page's tools are tested by the same touch; the tools are
// still off screen then, so nothing is picked.
TEST_F(SpaTest, APagePressPicksNothing) {
    open();
    tapNode(panel().nextButton);
    EXPECT_EQ(selectedTool(), 0);
}

}  // namespace
