// A change of the window's shape while a screen shows, played in a real window (an X
// server of the test's own) by a script's `size` command: the screen keeps the shape it
// was built for, drawn whole as large as the new window allows and centred, until the
// next screen (the checks: ShapeChecks.h), and its right-most button (the main menu's
// rate button) answers a tap where it is drawn.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"
#include "ShapeChecks.h"
#include "TempDir.h"
#include "XServer.h"

namespace {

TEST(ShapeChangeTest, TheScreenOnShowKeepsItsShapeWholeAndTappableInTheNewWindow) {
    ASSERT_TRUE(desktop_test::onPath("Xvfb")) << "Xvfb is missing: scripts/deps.sh installs it";
    desktop_test::TempDir dir;
    desktop_test::XServer server("1400x1400x24", dir.path() + "/xvfb");
    ASSERT_TRUE(server.running());
    ASSERT_FALSE(desktop_test::shapeChanges().empty()) << "the table of shape changes is read";
    for (const desktop_test::ShapeChange& c : desktop_test::shapeChanges()) {
        SCOPED_TRACE(c.name);
        const std::string script = dir.write("shape.txt", desktop_test::shapeChangeScript(c));
        const desktop_test::ProgramRun run = desktop_test::runCommand(
            {desktop_test::programPath(), "--script", script, "--log", "--size",
             std::to_string(c.fromWidth) + "x" + std::to_string(c.fromHeight), "--writable",
             dir.path()},
            dir.path(), {server.displayVariable(), "SDL_AUDIODRIVER=dummy"});
        ASSERT_EQ(run.exitCode, 0) << run.describe();
        desktop_test::checkShapeChange(c, dir.path());
        EXPECT_TRUE(run.has("[host] openRateGame")) << run.describe();
    }
}

}  // namespace
