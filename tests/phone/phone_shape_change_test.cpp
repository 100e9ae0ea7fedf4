// The shape-change table through the JVM host: the surface changes size under the main
// menu (surfaceChanged, as a rotation or a split screen gives it), and the screen keeps its
// shape whole inside the new surface (the checks: tests/desktop/ShapeChecks.h); its
// right-most button answers a tap in the surface's pixels where it is drawn.
#include <gtest/gtest.h>

#include <string>

#include "PhoneHostRun.h"
#include "ProgramRun.h"
#include "ShapeChecks.h"
#include "TempDir.h"

namespace {

TEST(PhoneShapeChange, TheScreenOnShowKeepsItsShapeWholeAndTappableInTheNewSurface) {
    ASSERT_FALSE(desktop_test::shapeChanges().empty()) << "the table of shape changes is read";
    for (const desktop_test::ShapeChange& c : desktop_test::shapeChanges()) {
        SCOPED_TRACE(c.name);
        desktop_test::TempDir dir;
        const std::string script = dir.write("shape.txt", desktop_test::shapeChangeScript(c));
        const desktop_test::ProgramRun run = phone_test::runPhoneHost(
            {"--resources", MAKEOVER_RESOURCE_DIR, "--writable", dir.path(), "--pictures",
             dir.path() + "/Pictures", "--script", script, "--size",
             std::to_string(c.fromWidth) + "x" + std::to_string(c.fromHeight)},
            dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.describe();
        EXPECT_TRUE(run.has("[phonehost] surface changed to " + std::to_string(c.toWidth) + " x " +
                            std::to_string(c.toHeight)))
            << run.describe();
        desktop_test::checkShapeChange(c, dir.path());
        EXPECT_TRUE(run.has("[audio] playEffect Button Tap.wav loop=0 pitch=1.00 pan=0.00 "
                            "gain=1.00 id=1") &&
                    run.out.find("gate: asking ") != std::string::npos)
            << "the rate button asked the gate\n"
            << run.describe();
    }
}

}  // namespace
