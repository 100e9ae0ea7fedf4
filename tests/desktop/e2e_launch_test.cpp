// The real program, headless, from launch to the section screen: what it logs, the shots it
// takes and what they show, on two window shapes, and that a session replays exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Pictures.h"
#include "PngFile.h"
#include "Sessions.h"
#include "screens/ShellPlacement.h"

namespace {

using desktop_test::Placed;
using desktop_test::playSession;
using desktop_test::readPng;
using desktop_test::readPngHeader;
using desktop_test::readResource;

const std::vector<std::string> kShots = {"splash_1s.png", "splash_7s.png", "main_menu.png",
                                         "characters.png", "sections.png"};

// Every shot is an RGB PNG of the window's size.
void expectShotsOfSize(const desktop_test::Session& s, int width, int height) {
    for (const std::string& shot : kShots) {
        const auto header = readPngHeader(s.file(shot));
        ASSERT_TRUE(header) << shot << " is not a PNG file";
        EXPECT_EQ(header->width, width) << shot;
        EXPECT_EQ(header->height, height) << shot;
        EXPECT_EQ(header->bitDepth, 8) << shot;
        EXPECT_EQ(header->colourType, 2) << shot;
    }
}

// The log lines the screens and the game's calls leave, in the order they come.
void expectInOrder(const desktop_test::ProgramRun& run, const std::vector<std::string>& lines) {
    std::size_t previous = 0;
    for (const std::string& line : lines) {
        const std::size_t at = run.indexOf(line);
        ASSERT_LT(at, run.lines().size()) << "missing: " << line << "\n" << run.describe();
        EXPECT_GE(at, previous) << "out of order: " << line << "\n" << run.describe();
        previous = at;
    }
}

const std::string kTapSound = "playEffect Button Tap.wav loop=0 pitch=1.00 pan=0.00 gain=1.00";
const std::string kButtonSound = "playEffect Button.mp3 loop=0 pitch=1.00 pan=0.00 gain=1.00";

// Art that each shot must show where its node has come to rest (the shell's placements):
// the share of the art's opaque pixels seen in its own colours lies in [atLeast, atMost]
// (particles drift over some, girls stand behind buttons). A numbered family (the play
// button's animation frames) counts by the better of its first two.
struct Expected {
    const char* shot;
    game::Placement art;
    double atLeast;
    double atMost = 1.0;
};

namespace shell = game::shell;

const Expected kSettledArt[] = {
    {"splash_1s.png", shell::kSplashPicture, 0.9},
    {"splash_1s.png", shell::kBarFill, 0.0, 0.2},  // the fill has just started
    {"splash_7s.png", shell::kSplashPicture, 0.9},
    {"splash_7s.png", shell::kBarFill, 0.95},  // full
    {"main_menu.png", shell::kMenuBackground, 0.5},
    {"main_menu.png", shell::kMenuTitle, 0.95},
    {"main_menu.png", shell::kMenuGirls[0], 0.95},
    {"main_menu.png", shell::kMenuGirls[1], 0.85},
    {"main_menu.png", shell::kMenuGirls[2], 0.95},
    {"main_menu.png", shell::kPlayButton, 0.95},
    {"characters.png", shell::kCharactersTitle, 0.9},
    {"characters.png", shell::kBackButton, 0.75},
    {"characters.png", shell::kFigures[0], 0.7},
    {"characters.png", shell::kFigures[1], 0.7},
    {"characters.png", shell::kFigures[2], 0.7},
    {"characters.png", shell::kNameButtons[0], 0.95},
    {"characters.png", shell::kNameButtons[1], 0.95},
    {"characters.png", shell::kNameButtons[2], 0.95},
    {"sections.png", shell::kSectionsBackground, 0.5},
    {"sections.png", shell::kBackButton, 0.9},
    {"sections.png", shell::kSectionTiles[0], 0.95},
    {"sections.png", shell::kSectionTiles[1], 0.95},
    {"sections.png", shell::kSectionTiles[2], 0.95},
};

double shownShare(const desktop_test::Session& s, const char* shotName, const std::string& art,
                  game::DesignPoint at) {
    const auto shot = readPng(s.file(shotName));
    const auto image = readResource(art);
    EXPECT_TRUE(shot && image) << shotName << " / " << art;
    if (!shot || !image) return -1;
    return desktop_test::shownShare(
        *shot, Placed{&*image, static_cast<float>(at.x), static_cast<float>(at.y)});
}

// The better share of a numbered family's first two members, or the one file's share.
double bestShare(const desktop_test::Session& s, const char* shotName, const game::Placement& art) {
    const std::string pattern = art.image;
    if (pattern.find('%') == std::string::npos) return shownShare(s, shotName, pattern, art.at);
    double best = -1;
    for (int frame = 1; frame <= 2; ++frame) {
        char file[64];
        std::snprintf(file, sizeof file, art.image, frame);
        best = std::max(best, shownShare(s, shotName, file, art.at));
    }
    return best;
}

TEST(LaunchSessionTest, ReachesTheSectionScreenShowingEachScreenSettled) {
    REQUIRE_OFFSCREEN_GL();
    const auto s = playSession("launch_to_sections.txt");
    ASSERT_EQ(s->run.exitCode, 0) << s->run.describe();
    expectInOrder(s->run, {
                              "[game] visiablesize x: 768.000000 y: 1024.000000",
                              "[game] x==>384.000000,y==>512.000000",
                              "[audio] playBackgroundMusic news_intro.mp3 loop=1",
                              "[audio] " + kTapSound + " id=1",
                              "[audio] " + kButtonSound + " id=2",
                              "[host] showInterstitial",
                          });
    EXPECT_EQ(s->run.count("[host] showInterstitial"), 1u) << s->run.describe();
    EXPECT_EQ(s->run.count("[audio] playBackgroundMusic news_intro.mp3 loop=1"), 1u);
    expectShotsOfSize(*s, 768, 1024);

    for (const Expected& e : kSettledArt) {
        const double shown = bestShare(*s, e.shot, e.art);
        EXPECT_GE(shown, e.atLeast) << e.art.image << " in " << e.shot;
        EXPECT_LE(shown, e.atMost) << e.art.image << " in " << e.shot;
    }
}

TEST(LaunchSessionTest, TheSameSessionGivesTheSameShotsByteForByte) {
    REQUIRE_OFFSCREEN_GL();
    const auto first = playSession("launch_to_sections.txt");
    const auto second = playSession("launch_to_sections.txt");
    ASSERT_EQ(first->run.exitCode, 0) << first->run.describe();
    ASSERT_EQ(second->run.exitCode, 0) << second->run.describe();
    for (const std::string& shot : kShots) {
        const auto a = desktop_test::readBytes(first->file(shot));
        EXPECT_FALSE(a.empty()) << shot;
        EXPECT_TRUE(a == desktop_test::readBytes(second->file(shot))) << shot << " differs";
    }
}

// 9:16: the visible area is 576 units wide; the session's points are given in those units.
TEST(LaunchSessionTest, APhoneShapedWindowGivesShotsOfItsSize) {
    REQUIRE_OFFSCREEN_GL();
    const auto s = playSession("launch_to_sections_9x16.txt", {{"--size", "576x1024"}, ""});
    ASSERT_EQ(s->run.exitCode, 0) << s->run.describe();
    expectInOrder(s->run, {
                              "[game] visiablesize x: 576.000000 y: 1024.000000",
                              "[game] x==>288.000000,y==>512.000000",
                              "[audio] " + kTapSound + " id=1",
                              "[audio] " + kButtonSound + " id=2",
                              "[host] showInterstitial",
                          });
    expectShotsOfSize(*s, 576, 1024);
}

// Neither needs a GL context: the script is read before the window opens.
TEST(ProgramTest, AScriptThatCannotBePlayedStopsTheProgramNamingFileAndLine) {
    desktop_test::TempDir home;
    const std::string malformed = MAKEOVER_FIXTURE_DIR "/desktop/malformed.txt";
    const std::string missing = home.path() + "/none.txt";
    struct Case {
        std::string script;
        std::string message;
    };
    for (const Case& c :
         {Case{malformed, malformed + ":3: unknown command 'tapp'"},
          Case{missing, missing + ": cannot read the script"},
          Case{"/dev/zero", "/dev/zero: larger than 8388608 bytes, too large for a script"}}) {
        const auto run =
            desktop_test::runProgram({"--headless", "--script", c.script}, home.path());
        EXPECT_EQ(run.exitCode, 2) << run.describe();
        EXPECT_EQ(run.err, "makeover: " + c.message + "\n");
    }
}

}  // namespace
