// The real program, headless (tests/scripts/hint.txt): the makeup table played to its last
// phase without the gear ever opened shows the gear pulsing, and the first touch stops it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Pictures.h"
#include "PngFile.h"
#include "Sessions.h"

namespace {

using desktop_test::Placed;
using desktop_test::readPng;
using desktop_test::readResource;
using desktop_test::Session;

// The makeup scene's settings button: menu centre (384, 512) plus (-310, 319).
constexpr float kGearX = 74;
constexpr float kGearY = 831;

class HintSessionTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!desktop_test::offscreenGlMissing().empty()) return;
        session_ = desktop_test::playSession("hint.txt").release();
    }
    static void TearDownTestSuite() {
        delete session_;
        session_ = nullptr;
    }
    void SetUp() override {
        REQUIRE_OFFSCREEN_GL();
        ASSERT_NE(session_, nullptr);
        ASSERT_EQ(session_->run.exitCode, 0) << session_->run.describe();
    }
    static pf::Image shot(const std::string& name) {
        std::optional<pf::Image> image = readPng(session_->file(name));
        EXPECT_TRUE(image) << name;
        return image.value_or(pf::Image{});
    }
    static Session* session_;
};
Session* HintSessionTest::session_ = nullptr;

TEST_F(HintSessionTest, TheGearPulsesAtTheLastPhaseAndStopsAtTheFirstTouch) {
    const std::optional<pf::Image> gearArt = readResource("setting.png");
    ASSERT_TRUE(gearArt);
    // Where the gear's art is opaque at rest: a swollen gear shows other colours there.
    const Placed gear{&*gearArt, kGearX, kGearY};
    const pf::Image start = shot("hint_start.png");
    const struct {
        const char* shot;
        bool pulsing;
    } cases[] = {{"hint_quiet.png", false}, {"hint_pulse.png", true}, {"hint_stopped.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        const double differs = desktop_test::differingShare(shot(c.shot), start, gear);
        if (c.pulsing) {
            EXPECT_GT(differs, 0.2) << "the gear swells";
        } else {
            EXPECT_EQ(differs, 0.0) << "the gear exactly at rest";
        }
    }
}

}  // namespace
