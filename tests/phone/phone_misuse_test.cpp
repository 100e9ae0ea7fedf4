// A careless activity: every mistake a host can make with the library's entry points, in a
// JVM. Each is refused with one clear "phone" line, and the game still runs afterwards.
#include <gtest/gtest.h>

#include <string>

#include "PhoneHostRun.h"
#include "Sessions.h"
#include "TempDir.h"

namespace {

TEST(PhoneMisuse, EachMistakeIsOneClearLineAndNoCrash) {
    REQUIRE_OFFSCREEN_GL();
    desktop_test::TempDir dir;
    const std::string writable = dir.path() + "/writable";
    const desktop_test::ProgramRun run = phone_test::runPhoneHost(
        {"--misuse", "--resources", MAKEOVER_RESOURCE_DIR, "--writable", writable}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.describe();
    ASSERT_TRUE(run.has("[phonehost] done")) << run.describe();

    const std::string refusals[] = {
        "[phone] drawFrame before surfaceCreated: there is no scene yet; ignored",
        "[phone] touchDown before surfaceCreated: there is no scene yet; ignored",
        "[phone] touchUp before surfaceCreated: there is no scene yet; ignored",
        "[phone] backKey before surfaceCreated: there is no scene yet; ignored",
        "[phone] setWritableDirectory: no directory given; the photo still goes to " + writable,
        "[phone] setResourceArchive: descriptor -1, 100 bytes at 0 is no archive; ignored",
        "[phone] setResourceArchive: not a resource archive (no MKOVRES1 at its start); ignored",
        "[phone] renderAudio without a buffer; ignored",
        "[phone] resume while not in the background; ignored",
        "[phone] surfaceCreated: a surface of 0 x -5 pixels cannot be drawn on; ignored",
        "[phone] touchDown at a point that is not a number; ignored",
        "[phone] pause while already in the background; ignored",
        "[phone] drawFrame while in the background: nothing moves until resume",
    };
    for (const std::string& line : refusals) {
        EXPECT_EQ(run.count(line), 1u) << line << "\n" << run.describe();
    }
    // The second surface remade the renderer and the splash came back from its files.
    EXPECT_TRUE(
        run.has("[phone] the GL context was lost: the renderer is made again and the "
                "images uploaded again"))
        << run.describe();
    const auto restored =
        phone_test::linesStartingWith(run, "[phone] the first frame in the new context read ");
    ASSERT_EQ(restored.size(), 1u) << run.describe();
    EXPECT_EQ(restored[0].find("read 0 "), std::string::npos) << restored[0];
    // No JNI misuse, no GL error left for the new renderer.
    EXPECT_EQ(run.out.find("WARNING"), std::string::npos) << run.describe();
    EXPECT_TRUE(phone_test::linesStartingWith(run, "[render]").empty()) << run.describe();
}

}  // namespace
