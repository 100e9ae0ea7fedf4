// The log through the activity, against a real Java VM: every line arrives at the
// activity's log method with its level and tag, its text intact (or marked where it was not
// UTF-8), from the loading thread and from a thread of the game's own.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "TestJavaVm.h"
#include "host/jni/JniLog.h"

namespace {

constexpr const char* kActivity = "org/makeover/game/AppActivity";

class JniLogTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        vm_ = jnitest::testVm(error);
        ASSERT_NE(vm_, nullptr) << error;
        jnitest::takeCalls(kActivity);
    }
    void TearDown() override {
        // The VM's JNI checks report a pending exception or a misused reference here.
        EXPECT_EQ(jnitest::takeVmMessages().find("WARNING"), std::string::npos);
    }
    JavaVM* vm_ = nullptr;
};

TEST_F(JniLogTest, EachLineArrivesWithItsLevelAndTag) {
    const host::JniLog log(vm_, jnitest::testEnv(), kActivity);
    ASSERT_TRUE(log.reachesTheActivity());
    struct Case {
        pf::LogLevel level;
        const char* tag;
        const char* message;
        const char* arrives;
    };
    const Case cases[] = {
        {pf::LogLevel::Debug, "game", "tag=1", "log 0 game tag=1"},
        {pf::LogLevel::Info, "audio", "playEffect Button.mp3", "log 1 audio playEffect Button.mp3"},
        {pf::LogLevel::Warning, "png",
         "cannot read 'f\xC3\xA9"
         "e.png'",
         "log 2 png cannot read 'f\xC3\xA9"
         "e.png'"},
        // A byte that is not UTF-8 would make the VM's own reader fail: it arrives marked.
        {pf::LogLevel::Error, "file", "bad \xFF name", "log 3 file bad \xEF\xBF\xBD name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        log.write(c.level, c.tag, c.message);
        EXPECT_FALSE(jnitest::testEnv()->ExceptionCheck());
        EXPECT_EQ(jnitest::takeCalls(kActivity), c.arrives);
    }
}

// An image decoder's thread is not the VM's: it is attached for its lines and detached when
// it ends (the VM's checks would report a thread that ended attached).
TEST_F(JniLogTest, AThreadOfTheGamesOwnIsHeardToo) {
    const host::JniLog log(vm_, jnitest::testEnv(), kActivity);
    std::thread decoder([&log] {
        log.write(pf::LogLevel::Warning, "png", "first");
        log.write(pf::LogLevel::Warning, "png", "second");
    });
    decoder.join();
    EXPECT_EQ(jnitest::takeCalls(kActivity), "log 2 png first\nlog 2 png second");
}

TEST(Utf16Of, KeepsWellFormedCharactersAndMarksEveryOtherByte) {
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"plain", u"plain"},
        {"f\xC3\xA9"
         "e",
         u"f\u00E9e"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},      // beyond 16 bits: a surrogate pair
        {"\xC3", u"\uFFFD"},                      // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // an overlong '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // a lone surrogate
        {"a\x80"
         "b",
         u"a\uFFFDb"},  // a continuation byte alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(host::utf16Of(c.utf8), c.utf16);
    }
}

}  // namespace
