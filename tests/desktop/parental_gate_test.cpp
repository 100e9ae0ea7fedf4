// The desktop's grown-ups' gate, asked by a program of its own: the pause after a wrong
// answer, and that an open question holds up nothing (the game goes on; quitting ends it).
// The question itself: tests/game/host_gate_test.cpp.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "TempDir.h"
#include "desktop/GateExit.h"
#include "desktop/ParentalGate.h"
#include "platform/io/LogCapture.h"

namespace {

using desktop::ParentalGate;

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
