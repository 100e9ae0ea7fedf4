// The whole game in one session (tests/scripts/whole_game.txt): every screen is reached and
// drawn, the photo is saved, and the wardrobe still answers after the photo emptied the
// texture cache, with the screens keeping only what they and their next screens need.
#include <gtest/gtest.h>

#include <string>

#include "PngFile.h"
#include "Sessions.h"

namespace {

TEST(WholeGameSessionTest, ReachesEveryScreenTakesThePhotoAndDressesHerAfterIt) {
    REQUIRE_OFFSCREEN_GL();
    const auto s = desktop_test::playSession("whole_game.txt", {{"--log"}, {}});
    ASSERT_EQ(s->run.exitCode, 0) << s->run.describe();
    const char* shots[] = {
        "whole_splash.png", "whole_menu.png",   "whole_characters.png", "whole_sections.png",
        "whole_spa.png",    "whole_makeup.png", "whole_wardrobe.png",   "whole_after_photo.png",
    };
    for (const char* shot : shots) {
        EXPECT_TRUE(desktop_test::readPngHeader(s->file(shot))) << shot;
    }
    EXPECT_TRUE(desktop_test::readPngHeader(s->writable + "/Image_Save.png"));
    EXPECT_EQ(s->run.out.find("[texture]"), std::string::npos) << "every image was found";
    const auto dressed = desktop_test::readPng(s->file("whole_wardrobe.png"));
    const auto after = desktop_test::readPng(s->file("whole_after_photo.png"));
    ASSERT_TRUE(dressed && after);
    EXPECT_NE(dressed->rgba, after->rgba) << "the press after the photo showed the next dress";
}

}  // namespace
