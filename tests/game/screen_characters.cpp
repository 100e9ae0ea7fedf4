// Character selection: the choice recorded in the shared state, the late name buttons,
// overlapping buttons, and the ways back.
#include <filesystem>

#include "ShellFixture.h"
#include "platform/io/Image.h"
#include "platform/io/Png.h"
#include "screens/HelloWorld.h"
#include "screens/Level_Screen.h"
#include "screens/Select_Charcter.h"

namespace {

namespace fs = std::filesystem;

class CharacterTest : public ShellTest {
  protected:
    // Boots with the default set-up unless the test has booted already. The flag is not set here,
    // so a test that opens the screen several times gets a new boot each time.
    void open() {
        if (!harnessBooted_) boot();
        harness().run(Select_Charcter::createScene());
    }
    bool harnessBooted_ = false;
};

TEST_F(CharacterTest, EnteringClearsTheEarlierChoice) {
    // All three are set, a state no single choice gives, so each flag has to be cleared on its
    // own.
    BRIDGE_CHAR_1 = BRIDGE_CHAR_2 = BRIDGE_CHAR_3 = 1;
    open();
    EXPECT_EQ(BRIDGE_CHAR_1, 0);
    EXPECT_EQ(BRIDGE_CHAR_2, 0);
    EXPECT_EQ(BRIDGE_CHAR_3, 0);
}

struct ChoiceCase {
    const char* button;
    // Points at the shared flag itself, so it is read after the tap and not when the table is
    // built.
    const std::int32_t* chosen;
};

TEST_F(CharacterTest, ANameButtonChoosesItsGirlAndOpensTheSections) {
    const ChoiceCase cases[] = {
        {"dollyBtn", &BRIDGE_CHAR_1}, {"pinkyBtn", &BRIDGE_CHAR_2}, {"sweetyBtn", &BRIDGE_CHAR_3}};
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.button);
        open();
        harness().advance(4.5);  // the last button lands at 4.5 s
        tapNode(c.button);
        EXPECT_EQ(*c.chosen, 1);
        // With the chosen flag at 1, a sum of 1 means the other two stayed at 0.
        EXPECT_EQ(BRIDGE_CHAR_1 + BRIDGE_CHAR_2 + BRIDGE_CHAR_3, 1);
        EXPECT_EQ(effects("Button.mp3"), 1u);
        // Gives the change of scene time to finish before the running screen is asked for.
        harness().advance(0.6);
        EXPECT_NE(running<Level_Screen>(), nullptr);
    }
}

TEST_F(CharacterTest, NameButtonsAndGirlsDoNotChooseBeforeTheButtonsRise) {
    open();
    harness().advance(2.0);
    // A tap by coordinates, because the button is not there yet and a tap on the node would follow
    // it to wherever it waits.
    harness().tap(158, 503);  // where dolly's button will land
    tapNode("pinky");
    harness().advance(1.0);
    EXPECT_EQ(BRIDGE_CHAR_1 + BRIDGE_CHAR_2 + BRIDGE_CHAR_3, 0);
    EXPECT_EQ(effects(), 0u);
}

// Two wide name buttons that overlap: one touch in both chooses both (the later screen
// change wins).
TEST_F(CharacterTest, ATouchOnTwoOverlappingButtonsActsOnBoth) {
    const fs::path fixtures =
        fs::temp_directory_path() / ("makeover-wide-buttons-" + std::to_string(::getpid()));
    fs::create_directories(fixtures);
    pf::Image wide;
    wide.width = 300;
    wide.height = 100;
    // Four bytes a pixel, 300 * 100 * 4 = 120000 in all, each 255: an opaque white picture.
    wide.rgba.assign(std::size_t{300} * 100 * 4, 255);
    ASSERT_TRUE(pf::savePngRgb(wide, (fixtures / "dolly_btn.png").string()));
    ASSERT_TRUE(pf::savePngRgb(wide, (fixtures / "pinky_btn.png").string()));
    boot(768, 1024, {fixtures.string()});
    // Without this, open would boot again with the default set-up and lose the directory of wide
    // buttons.
    harnessBooted_ = true;
    open();
    harness().advance(4.5);
    // dolly's spans x 8..308, y 453..553; pinky's x 228..528, y 423..523.
    harness().tap(268, 490);
    EXPECT_EQ(BRIDGE_CHAR_1, 1);
    // The point lies in the shared area, x 228 to 308 and y 453 to 523, so both flags are set and
    // the click sounds twice.
    EXPECT_EQ(BRIDGE_CHAR_2, 1);
    EXPECT_EQ(BRIDGE_CHAR_3, 0);
    EXPECT_EQ(effects("Button.mp3"), 2u);
    fs::remove_all(fixtures);
}

TEST_F(CharacterTest, TheBackButtonClicksAndTheBackKeyIsSilentBothToTheMainMenu) {
    const struct {
        bool useKey;
        std::size_t clicks;
    } cases[] = {{false, 1}, {true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.useKey);
        open();
        // Cleared after opening, so only the way back is counted: one click for the button, none
        // for the key.
        harness().audioPlayer().clear();
        if (c.useKey) {
            harness().back();
        } else {
            tapNode("backBtn");
        }
        EXPECT_EQ(effects("Button.mp3"), c.clicks);
        harness().advance(0.6);
        EXPECT_NE(running<HelloWorld>(), nullptr);
    }
}

}  // namespace
