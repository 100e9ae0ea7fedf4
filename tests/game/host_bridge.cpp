// The bridge's algorithms, against a host activity declared in a table: what is called, in
// what order, what is logged, and that every reference a look-up hands out comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/AdCall_Jni.h"
#include "host/RecordingHost.h"
#include "platform/io/LogCapture.h"

namespace {

// Compares whole lines, the "game: " or "host: " prefix included, so one different letter makes it
// fail.
bool hasLine(const pf::LogCapture& log, const std::string& line) {
    return std::find(log.lines().begin(), log.lines().end(), line) != log.lines().end();
}

TEST(Bridge, CallsInOrderAndLogsEachUnderHost) {
    host::RecordingHost host;
    pf::LogCapture log;
    AdCall_Jni::showFullScreenAd();
    AdCall_Jni::ShareImageToJNI(true);
    AdCall_Jni::BackButtonClicked();
    const std::vector<std::string> expected = {"showInterstitial", "ShareDialog Image_Save.png",
                                               "BackButtonClicked"};
    EXPECT_EQ(host.calls(), expected);
    std::vector<std::string> hostLines;
    for (const std::string& line : log.lines()) {
        // Cuts off the six characters of "host: ", so that the logged lines can be compared
        // directly with the recorded calls.
        if (line.starts_with("host: ")) hostLines.push_back(line.substr(6));
    }
    EXPECT_EQ(hostLines, expected);
    EXPECT_TRUE(hasLine(log, "game: Call ShareDialog Method is  in App Activity;")) << log.text();
    // Zero means that every reference obtained while looking up the methods was released again.
    EXPECT_EQ(host.outstandingReferences(), 0);
}

// A host method to take away, the bridge call that needs it, and the line logged when it is not
// found. The call is a plain function pointer, so the bridge functions that take an argument are
// wrapped in lambdas without captures.
struct Missing {
    const char* method;
    void (*call)();
    const char* missingLog;  // null: a static call, which fails silently
};

TEST(Bridge, AMissingMethodIsNotCalledAndLeavesNoReference) {
    const Missing cases[] = {
        {"showInterstitial", &AdCall_Jni::showFullScreenAd, nullptr},
        {"ShareDialog", [] { AdCall_Jni::ShareImageToJNI(true); },
         "game: Call ShareDialog Method ia not in App Activity;"},
        {"SaveToGallery", [] { AdCall_Jni::SaveImageToJNI(true); },
         "game: Call SaveToGallry Method ia not in App Activity;"},
    };
    for (const Missing& c : cases) {
        SCOPED_TRACE(c.method);
        host::RecordingHost host;
        // Withdrawn before the call, so the look-up itself fails and the method is never reached.
        host.withdraw(c.method);
        pf::LogCapture log;
        c.call();
        EXPECT_TRUE(host.calls().empty());
        EXPECT_EQ(log.count("host"), 0u) << log.text();
        if (c.missingLog != nullptr) {
            EXPECT_TRUE(hasLine(log, c.missingLog)) << log.text();
        } else {
            // A missing static method leaves no line under any tag, while the instance calls above
            // log their own.
            EXPECT_TRUE(log.lines().empty()) << log.text();
        }
        // The failing path must also release what it had looked up before it gave up.
        EXPECT_EQ(host.outstandingReferences(), 0);
    }
}

// Unlike a missing method, a missing instance is not logged, even for ShareDialog, which does log
// when its method is absent.
TEST(Bridge, WithoutAnInstanceTheInstanceCallStopsSilently) {
    host::RecordingHost host;
    host.setHasInstance(false);
    pf::LogCapture log;
    AdCall_Jni::ShareImageToJNI(true);
    EXPECT_TRUE(host.calls().empty());
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

TEST(Bridge, WithoutAHostNothingHappens) {
    // A host left over from an earlier test would make the checks below meaningless, so stop here
    // if there is one.
    ASSERT_EQ(AdCall_Jni::currentHost(), nullptr);
    pf::LogCapture log;
    AdCall_Jni::MoreGame();
    AdCall_Jni::ShareImageToJNI(true);
    EXPECT_TRUE(log.lines().empty()) << log.text();
    // A question put to an absent host is answered with false, so callers need no check of their
    // own.
    EXPECT_FALSE(AdCall_Jni::isFull_PageAdAvailable());
}

}  // namespace
