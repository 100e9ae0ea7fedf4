// With the sound switched off, every button of the shell screens still does its work and
// no effect is played.
#include <functional>

#include "ShellFixture.h"
#include "screens/HelloWorld.h"
#include "screens/Level_Screen.h"
#include "screens/Select_Charcter.h"

namespace {

using SilentTest = ShellTest;

struct SilentCase {
    const char* screen;
    std::function<std::unique_ptr<pf::Scene>()> build;
    double wait;         // until the button is in place
    const char* button;  // node to tap
    // Runs after the tap and the wait. It gets the fixture so that it can look at the running
    // screen or the host's calls.
    std::function<bool(SilentTest&)> acted;
};

TEST_F(SilentTest, ButtonsWorkWithoutASound) {
    // Builds a check that passes on exactly one such call. The name is captured by copy, because
    // the outer parameter is gone when the check runs.
    const auto hostCalled = [](const char* call) {
        return [call](SilentTest& t) { return t.host.count(call) == 1; };
    };
    const SilentCase cases[] = {
        {"menu play", &HelloWorld::createScene, 5.0, "playBtn",
         [](SilentTest& t) { return t.running<Select_Charcter>() != nullptr; }},
        {"menu more games", &HelloWorld::createScene, 0.0, "moreGamesBtn",
         hostCalled("OpenMoreGame")},
        {"menu rate", &HelloWorld::createScene, 0.0, "rateBtn", hostCalled("openRateGame")},
        {"characters back", &Select_Charcter::createScene, 0.0, "backBtn",
         [](SilentTest& t) { return t.running<HelloWorld>() != nullptr; }},
        {"characters sweety", &Select_Charcter::createScene, 4.5, "sweetyBtn",
         [](SilentTest&) { return BRIDGE_CHAR_3 == 1; }},
        {"sections back", &Level_Screen::createScene, 0.0, "backBtn",
         [](SilentTest& t) { return t.running<Select_Charcter>() != nullptr; }},
        {"sections dress-up", &Level_Screen::createScene, 2.0, "dressupTile",
         [](SilentTest& t) { return t.running<Level_Screen>() == nullptr; }},
    };
    for (const SilentCase& c : cases) {
        SCOPED_TRACE(c.screen);
        // One host serves the whole loop, so calls left by the previous case are dropped before
        // this one counts its own.
        host.clear();
        BRIDGE_CHAR_1 = 1;
        // Sound goes off before the boot and the build, so neither starts with it on.
        MUSIC = 0;
        boot();
        harness().run(c.build());
        harness().advance(c.wait);
        tapNode(c.button);
        harness().advance(2.1);  // the longest fade
        EXPECT_TRUE(c.acted(*this));
        // Without a file name every effect counts, so a sound from the newly opened screen fails
        // the case too.
        EXPECT_EQ(effects(), 0u);
    }
}

}  // namespace
