#include "session/Session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"

namespace {

// Says what the session told it, in order.
class ToldApp final : public pf::Application {
  public:
    bool onLaunched() override {
        told.push_back("launched");
        return true;
    }
    void onEnterBackground() override { told.push_back("background"); }
    void onEnterForeground() override { told.push_back("foreground"); }

    std::vector<std::string> told;
};

void start(session::Session& s) {
    s.start(std::make_unique<pf::NullRenderer>(), "session", 768, 1024);
    s.director().runWithScene(pf::Scene::create());
}

struct StepCase {
    const char* name;
    double seconds;
    double moved;
};

class SessionStep : public testing::TestWithParam<StepCase> {};

TEST_P(SessionStep, AFrameMovesTheGameByItsTimeUpToTheLongestStep) {
    session::Session s;
    start(s);
    s.step(GetParam().seconds);
    EXPECT_NEAR(s.director().time(), GetParam().moved, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, SessionStep,
    testing::Values(StepCase{"AShortFrame", 0.05, 0.05}, StepCase{"AStall", 5.0, 0.1},
                    StepCase{"TimeGoingBack", -1.0, 0.0},
                    StepCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0.0}),
    [](const testing::TestParamInfo<StepCase>& p) { return std::string(p.param.name); });

TEST(SessionTrips, EachTripIsToldOnceAndATripBeforeTheLaunchAtTheLaunch) {
    session::Session s;
    ToldApp app;
    EXPECT_TRUE(s.enterBackground());
    EXPECT_FALSE(s.enterBackground());
    start(s);
    s.launch(app);
    EXPECT_TRUE(s.enterForeground());
    EXPECT_FALSE(s.enterForeground());
    EXPECT_TRUE(s.enterBackground());
    EXPECT_EQ(app.told,
              (std::vector<std::string>{"launched", "background", "foreground", "background"}));
}

TEST(SessionShots, AWindowThatCannotBeReadLeavesNoShot) {
    session::Session s;
    start(s);
    s.stepFixed();
    const std::string path = testing::TempDir() + "session-no-shot.png";
    EXPECT_FALSE(s.saveShot(path));
    EXPECT_FALSE(std::ifstream(path).good());
}

}  // namespace
