/*
 * Checks what reaches a log sink: the formatted text, its level and tag, the default sink's
 * filtering and the return of a replaced sink. The installed sink is state shared by the tests, so
 * those that replace it hold a LogCapture or LevelSink in a local whose destructor gives it up.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/io/Log.h"
#include "platform/io/LogCapture.h"

namespace {

struct Captured {
    pf::LogLevel level;
    std::string tag;
    std::string message;
};

// Installs a sink that keeps levels too, which LogCapture's "tag: message" lines do not show.
class LevelSink {
  public:
    LevelSink() {
        pf::setLogSink([this](pf::LogLevel level, std::string_view tag, std::string_view text) {
            // Tag and text arrive as views, so they are copied to outlive the call.
            lines.push_back({level, std::string(tag), std::string(text)});
        });
    }
    // The sink holds `this`, so it must go before `lines` does. Null brings back the default sink,
    // not whichever was installed before.
    ~LevelSink() { pf::setLogSink(nullptr); }
    std::vector<Captured> lines;
};

TEST(Log, FloatsPrintExactlyAsSnprintfDoes) {
    const double values[] = {0.0, -0.0, 1.5, 383.999999, 1e20, -123.456789, 1.0 / 3.0};
    for (double value : values) {
        char expected[128];
        // The longest text, for 1e20, has 65 characters, so `expected` is never cut.
        std::snprintf(expected, sizeof expected, "x==>%f,y==>%f", value, value * 2);
        pf::LogCapture capture;
        pf::log("x==>%f,y==>%f", value, value * 2);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0], std::string("game: ") + expected) << value;
    }
}

TEST(Log, GameLinesAreDebugLevelTaggedGame) {
    LevelSink sink;
    pf::log("tag=%d", 1001);
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0].level, pf::LogLevel::Debug);
    EXPECT_EQ(sink.lines[0].tag, "game");
    EXPECT_EQ(sink.lines[0].message, "tag=1001");
}

TEST(Log, LongMessagesAreNotCut) {
    const std::string name(1000, 'a');
    pf::LogCapture capture;
    pf::logTagged(pf::LogLevel::Warning, "png", "cannot decode '%s': %s", name.c_str(), "bad");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "png: cannot decode '" + name + "': bad");
}

TEST(Log, DefaultSinkShowsOnlyWarningsAndErrorsOnStderr) {
    pf::setLogSink(nullptr);
    testing::internal::CaptureStderr();
    pf::log("hidden %d", 1);
    pf::logTagged(pf::LogLevel::Info, "audio", "hidden too");
    pf::logTagged(pf::LogLevel::Warning, "file", "'a.png' not found");
    pf::logTagged(pf::LogLevel::Error, "audio", "no device");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[file] 'a.png' not found\n[audio] no device\n");
}

TEST(Log, CaptureRestoresThePreviousSink) {
    LevelSink outer;
    {
        pf::LogCapture inner;
        pf::logTagged(pf::LogLevel::Warning, "png", "inside");
        EXPECT_EQ(inner.count("png"), 1u);
        // Tags are matched whole: the prefix "pn" finds nothing.
        EXPECT_EQ(inner.count("pn"), 0u);
    }
    pf::logTagged(pf::LogLevel::Warning, "png", "outside");
    // One line, not two: what the inner capture took never reached this sink.
    ASSERT_EQ(outer.lines.size(), 1u);
    EXPECT_EQ(outer.lines[0].message, "outside");
}

}  // namespace
