// The grown-ups' gate: how often a child gets through by chance, the pause after a wrong
// answer, and that an open question holds up nothing (the game goes on; quitting ends it).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "TempDir.h"
#include "desktop/GateQuestion.h"
#include "desktop/ParentalGate.h"
#include "platform/io/LogCapture.h"

namespace {

using desktop::GateQuestion;
using desktop::ParentalGate;

// Picks digit after digit as `pick` says, stopping at the first wrong one, as the asking
// program does.
template <typename Pick>
bool passes(const GateQuestion& q, Pick pick) {
    for (int digit : q.digits()) {
        if (pick() != digit) return false;
    }
    return true;
}

TEST(GateQuestionTest, AChildTappingAtRandomGetsThroughFarLessThanOnceInAHundred) {
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> anyButton(0, 9);
    constexpr int kTries = 100000;
    int random_passes = 0;
    int sameButtonPasses[10] = {};
    for (int i = 0; i < kTries; ++i) {
        const GateQuestion q = GateQuestion::make(random);
        ASSERT_EQ(q.digits().size(), 3u) << q.answer();
        if (passes(q, [&] { return anyButton(random); })) ++random_passes;
        for (int d = 0; d < 10; ++d) {
            if (passes(q, [d] { return d; })) ++sameButtonPasses[d];
        }
    }
    EXPECT_LT(random_passes, kTries / 100) << random_passes << " of " << kTries;
    for (int d = 0; d < 10; ++d) {
        EXPECT_LT(sameButtonPasses[d], kTries / 100) << "always button " << d;
    }
    EXPECT_EQ(sameButtonPasses[0], 0) << "the leftmost button never gets through";
}

TEST(GateQuestionTest, TheDigitsAreTheSumsFromTheLeft) {
    const GateQuestion q{238, 415};
    EXPECT_EQ(q.digits(), (std::vector<int>{6, 5, 3}));
    EXPECT_EQ(q.prompt(1),
              "Ask a grown-up.\n\nWhat is 238 + 415?\n\nPick its digits from the left: digit 2 "
              "of 3");
}

// A gate whose asking program exits with the code written in a file, and a clock the test
// moves.
class GateTest : public testing::Test {
  protected:
    GateTest()
        : gate({"/bin/sh", "-c",
                "echo $$ > '" + dir.path() + "/pid'; exit $(cat '" + dir.path() + "/answer')"},
               [this] { return now; }) {}
    void answerWith(int code) { dir.write("answer", std::to_string(code)); }
    // Asks and waits (polling, as frames do) for the answer.
    std::optional<bool> askAndWait() {
        std::optional<bool> result;
        gate.ask([&](bool admitted) { result = admitted; });
        for (int i = 0; i < 500 && !result; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            gate.poll();
        }
        return result;
    }

    desktop_test::TempDir dir;
    std::chrono::steady_clock::time_point now{};
    ParentalGate gate;
};

TEST_F(GateTest, ARightAnswerOpensAndANoAnswerDoesNot) {
    answerWith(desktop::kGateRight);
    EXPECT_EQ(askAndWait(), true);
    answerWith(desktop::kGateNoAnswer);
    EXPECT_EQ(askAndWait(), false);
    answerWith(desktop::kGateRight);
    EXPECT_EQ(askAndWait(), true) << "closing the boxes costs no pause";
}

TEST_F(GateTest, AWrongAnswerShutsTheGateForAWhile) {
    answerWith(desktop::kGateWrong);
    pf::LogCapture log;
    EXPECT_EQ(askAndWait(), false);
    answerWith(desktop::kGateRight);
    now += ParentalGate::kPauseAfterWrongAnswer - std::chrono::seconds(1);
    bool answeredAtOnce = false;
    gate.ask([&](bool admitted) { answeredAtOnce = !admitted; });
    EXPECT_TRUE(answeredAtOnce) << "refused without a question";
    EXPECT_FALSE(gate.asking());
    EXPECT_NE(log.text().find("host: gate: shut for 1 s more after a wrong answer"),
              std::string::npos)
        << log.text();
    now += std::chrono::seconds(1);
    EXPECT_EQ(askAndWait(), true);
}

// The question is open while the game's frames go on; a second ask puts no second question;
// ending the gate (the program quitting) ends the question's process at once.
TEST_F(GateTest, AnOpenQuestionHoldsUpNothingAndGoesWithTheGate) {
    std::optional<ParentalGate> open;
    open.emplace(std::vector<std::string>{"/bin/sh", "-c",
                                          "echo $$ > '" + dir.path() + "/pid'; exec sleep 60"});
    int answers = 0;
    open->ask([&](bool) { ++answers; });
    open->ask([&](bool) { ++answers; });
    for (int frame = 0; frame < 20; ++frame) open->poll();  // returns at once, every time
    EXPECT_TRUE(open->asking());
    EXPECT_EQ(answers, 0);
    int pid = 0;
    for (int i = 0; i < 500 && pid == 0; ++i) {
        std::ifstream(dir.path() + "/pid") >> pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GT(pid, 0);
    open.reset();
    EXPECT_NE(kill(pid, 0), 0) << "the question's process is gone";
    EXPECT_EQ(answers, 0);
}

TEST(ParentalGateTest, AnAskerThatCannotStartKeepsTheGateShut) {
    ParentalGate gate({"/nonexistent/makeover-gate"});
    pf::LogCapture log;
    std::optional<bool> result;
    gate.ask([&](bool admitted) { result = admitted; });
    for (int i = 0; i < 200 && !result; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        gate.poll();
    }
    EXPECT_EQ(result, false);
}

}  // namespace
