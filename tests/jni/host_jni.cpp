// The bridge against a real Java VM: each operation must find its activity method by the
// name and type the activity declares, and a method of the right name but another type must
// not be called.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "TestJavaVm.h"
#include "host/AdCall_Jni.h"
#include "host/jni/JniHost.h"
#include "platform/io/LogCapture.h"

namespace {

constexpr const char* kActivity = "org/makeover/game/AppActivity";
constexpr const char* kMismatched = "org/makeover/game/MismatchedActivity";

struct Operation {
    const char* name;
    void (*call)();
    const char* arrives;  // the activity's record of the call ("" = not called)
};

const Operation kOperations[] = {
    {"showFullScreenAd", &AdCall_Jni::showFullScreenAd, "showInterstitial"},
    {"showSmallBanner", &AdCall_Jni::showSmallBanner, "bannerEnabled"},
    {"MoreGame", &AdCall_Jni::MoreGame, "OpenMoreGame"},
    {"RateGame", &AdCall_Jni::RateGame, "openRateGame"},
    {"BackButtonClicked", &AdCall_Jni::BackButtonClicked, "BackButtonClicked"},
    {"ShareImageToJNI", [] { AdCall_Jni::ShareImageToJNI(true); }, "ShareDialog Image_Save.png"},
    {"SaveImageToJNI", [] { AdCall_Jni::SaveImageToJNI(true); }, "SaveToGallery Share.png"},
};

bool hasLine(const pf::LogCapture& log, const std::string& line) {
    return std::find(log.lines().begin(), log.lines().end(), line) != log.lines().end();
}

class JniBridge : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        vm_ = jnitest::testVm(error);
        ASSERT_NE(vm_, nullptr) << error;
    }
    void TearDown() override {
        AdCall_Jni::setHost(nullptr);
        // The VM's JNI checks report a pending exception or a misused reference here.
        EXPECT_EQ(jnitest::takeVmMessages().find("WARNING"), std::string::npos);
    }

    void useActivity(const char* activityClass) {
        host_ = std::make_unique<host::JniHost>(vm_, activityClass);
        AdCall_Jni::setHost(host_.get());
    }
    // Nothing the bridge did may leave a Java exception behind.
    void expectNoPendingException() { EXPECT_FALSE(jnitest::testEnv()->ExceptionCheck()); }

    JavaVM* vm_ = nullptr;
    std::unique_ptr<host::JniHost> host_;
};

TEST_F(JniBridge, EveryOperationReachesItsActivityMethodAndIsLogged) {
    useActivity(kActivity);
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        pf::LogCapture log;
        op.call();
        expectNoPendingException();
        EXPECT_EQ(jnitest::takeCalls(kActivity), op.arrives);
        EXPECT_TRUE(hasLine(log, std::string("host: ") + op.arrives)) << log.text();
    }
}

TEST_F(JniBridge, InstanceCallsWriteTheFoundLog) {
    useActivity(kActivity);
    pf::LogCapture log;
    AdCall_Jni::ShareImageToJNI(true);
    AdCall_Jni::SaveImageToJNI(true);
    EXPECT_TRUE(hasLine(log, "game: Call ShareDialog Method is  in App Activity;")) << log.text();
    EXPECT_TRUE(hasLine(log, "game: Call SaveToGallry Method is  in App Activity;")) << log.text();
    jnitest::takeCalls(kActivity);
}

TEST_F(JniBridge, MethodsOfTheWrongTypeAreNotCalled) {
    useActivity(kMismatched);
    pf::LogCapture log;
    for (const Operation& op : kOperations) {
        op.call();
        expectNoPendingException();
    }
    // Only the one method declared as the game expects it answered, after a host method
    // threw and several look-ups failed.
    EXPECT_EQ(jnitest::takeCalls(kMismatched), "BackButtonClicked");
    EXPECT_TRUE(hasLine(log, "game: Call ShareDialog Method ia not in App Activity;"))
        << log.text();
    EXPECT_TRUE(hasLine(log, "game: Call SaveToGallry Method ia not in App Activity;"))
        << log.text();
    EXPECT_FALSE(hasLine(log, "host: ShareDialog Image_Save.png")) << log.text();
}

TEST_F(JniBridge, AMissingActivityClassIsNoCall) {
    useActivity("org/makeover/game/NoSuchActivity");
    pf::LogCapture log;
    for (const Operation& op : kOperations) {
        op.call();
        expectNoPendingException();
    }
    EXPECT_EQ(log.count("host"), 0u) << log.text();
    // Without an instance the bridge stops before looking for the method.
    EXPECT_EQ(log.count("game"), 0u) << log.text();
}

// What the activity throws is cleared and said, and the next call goes through.
TEST_F(JniBridge, AnExceptionTheActivityThrowsIsLoggedAndCleared) {
    useActivity(kMismatched);
    pf::LogCapture log;
    AdCall_Jni::RateGame();
    expectNoPendingException();
    EXPECT_TRUE(hasLine(log,
                        "host: the activity's method threw java.lang.IllegalStateException: "
                        "no store here; cleared"))
        << log.text();
    AdCall_Jni::BackButtonClicked();
    EXPECT_EQ(jnitest::takeCalls(kMismatched), "BackButtonClicked");
}

// A thread of the game's own (not started by Java) is attached on its first call, once,
// and its calls arrive; it leaves the VM when it ends.
TEST_F(JniBridge, AThreadOfTheGameIsAttachedOnce) {
    useActivity(kActivity);
    pf::LogCapture log;
    std::thread frames([] {
        AdCall_Jni::showFullScreenAd();
        AdCall_Jni::ShareImageToJNI(true);
    });
    frames.join();
    EXPECT_EQ(jnitest::takeCalls(kActivity), "showInterstitial\nShareDialog Image_Save.png");
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(),
                         "host: a thread of the game attached to the Java VM"),
              1)
        << log.text();
}

}  // namespace
