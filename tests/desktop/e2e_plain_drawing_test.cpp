// The program's ways of drawing fewer pixels change no pixel: every shot of the sessions
// and the photo are the same, byte for byte, with sprites drawn as their full quads, layers
// drawn under opaque ones that hide them, and every frame drawn, even those that show
// nothing new.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PngFile.h"
#include "Sessions.h"

namespace {

using desktop_test::playSession;

struct SessionCase {
    const char* script;
    std::vector<std::string> size;   // extra arguments
    std::vector<std::string> files;  // shots, and the photo in the writable folder
};

const SessionCase kSessions[] = {
    {"launch_to_sections.txt",
     {},
     {"splash_1s.png", "splash_7s.png", "main_menu.png", "characters.png", "sections.png"}},
    {"launch_to_sections_9x16.txt",
     {"--size", "576x1024"},
     {"splash_1s.png", "splash_7s.png", "main_menu.png", "characters.png", "sections.png"}},
    {"photo.txt", {}, {"before_photo.png", "flash.png", "writable/Image_Save.png"}},
    // The face canvas hides the layers under it until the brush erases some of it.
    {"spa.txt",
     {},
     {"spa_start.png", "soap.png", "showered.png", "dried.png", "lotion1.png", "lotion2.png",
      "lotion3.png", "washed.png", "plucked.png", "popped.png", "cucumbers.png", "after_clock.png",
      "steaming.png", "steam_gone.png"}},
};

TEST(PlainDrawingTest, QuadsAndEveryFrameGiveTheSameShotsAndPhoto) {
    REQUIRE_OFFSCREEN_GL();
    for (const SessionCase& c : kSessions) {
        std::vector<std::string> plainArguments = c.size;
        plainArguments.insert(plainArguments.end(), {"--quads", "--every-frame"});
        const auto fewer = playSession(c.script, {c.size, ""});
        const auto plain = playSession(c.script, {plainArguments, ""});
        ASSERT_EQ(fewer->run.exitCode, 0) << fewer->run.describe();
        ASSERT_EQ(plain->run.exitCode, 0) << plain->run.describe();
        for (const std::string& file : c.files) {
            const auto bytes = desktop_test::readBytes(fewer->file(file));
            EXPECT_FALSE(bytes.empty()) << c.script << ": " << file;
            EXPECT_TRUE(bytes == desktop_test::readBytes(plain->file(file)))
                << c.script << ": " << file << " differs";
        }
    }
}

}  // namespace
