// The script reader: what each command line becomes, and the message a bad line gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "script/Script.h"

namespace {

using script::ScriptCommand;
using Kind = ScriptCommand::Kind;

// Only a name for the parser tests, which pass the text themselves, so no such file has to exist.
// Its folder, /sessions, is the base for relative shot paths, and the whole path begins each error
// message.
constexpr const char* kPath = "/sessions/demo.txt";

// One line and the command expected from it. The test compares every field whatever the kind, so a
// command must leave the numbers it does not use at 0 and its file empty.
struct GoodLine {
    const char* text;
    Kind kind;
    float x1, y1, x2, y2;
    double seconds;
    const char* file;
};

class GoodLineTest : public testing::TestWithParam<GoodLine> {};

TEST_P(GoodLineTest, BecomesOneCommand) {
    const GoodLine& c = GetParam();
    std::string error;
    const auto script = script::parseScript(c.text, kPath, error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands.size(), 1u);
    const ScriptCommand& cmd = script->commands.front();
    EXPECT_EQ(cmd.kind, c.kind);
    EXPECT_FLOAT_EQ(cmd.x1, c.x1);
    EXPECT_FLOAT_EQ(cmd.y1, c.y1);
    EXPECT_FLOAT_EQ(cmd.x2, c.x2);
    EXPECT_FLOAT_EQ(cmd.y2, c.y2);
    EXPECT_DOUBLE_EQ(cmd.seconds, c.seconds);
    EXPECT_EQ(cmd.file, c.file);
    EXPECT_EQ(cmd.line, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, GoodLineTest,
    testing::Values(GoodLine{"wait 1.5", Kind::Wait, 0, 0, 0, 0, 1.5, ""},
                    GoodLine{"wait 0", Kind::Wait, 0, 0, 0, 0, 0, ""},
                    GoodLine{"tap 380 150", Kind::Tap, 380, 150, 0, 0, 0, ""},
                    GoodLine{"  down 1.25 -2  # finger on", Kind::Down, 1.25f, -2, 0, 0, 0, ""},
                    GoodLine{"move 10 20#no space before the comment", Kind::Move, 10, 20, 0, 0, 0,
                             ""},
                    GoodLine{"up 0 1024", Kind::Up, 0, 1024, 0, 0, 0, ""},
                    GoodLine{"drag 1 2 3 4 0.5", Kind::Drag, 1, 2, 3, 4, 0.5, ""},
                    GoodLine{"\tkey back", Kind::KeyBack, 0, 0, 0, 0, 0, ""},
                    GoodLine{"size 1080 2400", Kind::Size, 1080, 2400, 0, 0, 0, ""},
                    GoodLine{"quit\r", Kind::Quit, 0, 0, 0, 0, 0, ""},
                    GoodLine{"wait 2\r", Kind::Wait, 0, 0, 0, 0, 2, ""},
                    // Shots land next to the script unless the path is absolute.
                    GoodLine{"shot menu.png", Kind::Shot, 0, 0, 0, 0, 0, "/sessions/menu.png"},
                    GoodLine{"shot out/a.png", Kind::Shot, 0, 0, 0, 0, 0, "/sessions/out/a.png"},
                    GoodLine{"shot /tmp/b.png", Kind::Shot, 0, 0, 0, 0, 0, "/tmp/b.png"}));

// A line that must be refused and the complete message for it, since the test compares by equality
// and any change of wording fails here.
struct BadLine {
    const char* text;
    const char* message;  // after "FILE:LINE: "
};

class BadLineTest : public testing::TestWithParam<BadLine> {};

// The bad line is the third, after a comment and a good command, so the number is counted
// over every line, blank and comment ones included.
TEST_P(BadLineTest, StopsWithFileLineAndWhatIsWrong) {
    const BadLine& c = GetParam();
    std::string error;
    const auto script = script::parseScript(
        std::string("# a session\nwait 1\n") + c.text + "\nquit\n", kPath, error);
    EXPECT_FALSE(script);
    EXPECT_EQ(error, std::string(kPath) + ":3: " + c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadLineTest,
    testing::Values(
        BadLine{"jump 1 2", "unknown command 'jump'"}, BadLine{"Tap 1 2", "unknown command 'Tap'"},
        BadLine{"wait", "expected 1 numbers"}, BadLine{"wait soon", "expected 1 numbers"},
        BadLine{"wait -1", "wait wants a time of 0 or more seconds"},
        BadLine{"wait 1 2", "unexpected '2'"}, BadLine{"tap 1", "expected 2 numbers"},
        BadLine{"tap 1,2", "expected 2 numbers"}, BadLine{"tap 1 2 3", "unexpected '3'"},
        BadLine{"up x 2", "expected 2 numbers"}, BadLine{"drag 1 2 3 4", "expected 5 numbers"},
        BadLine{"drag 1 2 3 4 -0.5", "drag wants a time of 0 or more seconds"},
        BadLine{"size 1080", "expected 2 numbers"},
        BadLine{"size 15 1024", "size wants WIDTH HEIGHT in whole pixels from 16 to 16384"},
        BadLine{"size 576.5 1024", "size wants WIDTH HEIGHT in whole pixels from 16 to 16384"},
        BadLine{"size 576 16385", "size wants WIDTH HEIGHT in whole pixels from 16 to 16384"},
        BadLine{"key", "key wants 'back'"}, BadLine{"key escape", "key wants 'back'"},
        BadLine{"key back now", "unexpected 'now'"}, BadLine{"shot", "shot wants a FILE.png"},
        BadLine{"shot menu.jpg", "shot wants a FILE.png"},
        BadLine{"shot .png", "shot wants a FILE.png"},
        BadLine{"shot a.png b.png", "unexpected 'b.png'"}, BadLine{"quit now", "unexpected 'now'"},
        BadLine{"wait 1e18", "wait wants at most 3600 seconds, not 1e+18"},
        BadLine{"wait 3600.5", "wait wants at most 3600 seconds, not 3600.5"},
        BadLine{"drag 1 2 3 4 7200", "drag wants at most 3600 seconds, not 7200"},
        BadLine{"wait 1e999", "expected 1 numbers"}, BadLine{"wait nan", "expected 1 numbers"},
        BadLine{"tap 1e9 2", "coordinate 1e+09 is outside -1e+07..1e+07"},
        BadLine{"drag 1 2 3 -2e7 1", "coordinate -2e+07 is outside -1e+07..1e+07"}));

TEST(ScriptTest, BlankAndCommentLinesAreSkippedButCounted) {
    std::string error;
    const auto script =
        script::parseScript("\n# intro\n   \nwait 1 # one second\n\ntap 5 6\n", kPath, error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands.size(), 2u);
    EXPECT_EQ(script->commands[0].line, 4);
    EXPECT_EQ(script->commands[1].line, 6);
    EXPECT_EQ(script->path, kPath);
}

TEST(ScriptTest, LoadsAFileAndResolvesShotsAgainstItsFolder) {
    desktop_test::TempDir dir;
    const std::string path = dir.write("session.txt", "wait 0.5\nshot first.png\n");
    std::string error;
    const auto script = script::loadScript(path, error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands.size(), 2u);
    EXPECT_EQ(script->commands[1].file, dir.path() + "/first.png");
}

TEST(ScriptTest, AScriptThatCannotBeReadNamesTheFile) {
    desktop_test::TempDir dir;
    for (const std::string& path : {dir.path() + "/missing.txt", dir.path()}) {
        std::string error;
        EXPECT_FALSE(script::loadScript(path, error)) << path;
        EXPECT_EQ(error, path + ": cannot read the script");
    }
}

// A device that never ends is read up to the limit and no further.
TEST(ScriptTest, AnEndlessOrHugeScriptIsRefusedAtTheLimit) {
    std::string error;
    EXPECT_FALSE(script::loadScript("/dev/zero", error));
    EXPECT_EQ(error, "/dev/zero: larger than 8388608 bytes, too large for a script");
}

TEST(ScriptTest, AMalformedFileNamesItsLine) {
    std::string error;
    const std::string path = MAKEOVER_FIXTURE_DIR "/desktop/malformed.txt";
    EXPECT_FALSE(script::loadScript(path, error));
    EXPECT_EQ(error, path + ":3: unknown command 'tapp'");
}

}  // namespace
