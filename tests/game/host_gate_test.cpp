// The grown-ups' gate that every host asks: the question and how often a child gets
// through by chance, the digits answered one at a time, the pause after a wrong answer,
// and the gate that asks in a dialog the host draws (the web page's).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "host/DialogGate.h"
#include "host/GatePause.h"
#include "host/GateQuestion.h"
#include "host/GatedHost.h"
#include "host/TableHost.h"
#include "platform/io/LogCapture.h"

namespace {

using host::DialogGate;
using host::GateAnswer;
using host::GatePause;
using host::GateQuestion;

// Picks digit after digit as `pick` says, until the answer is settled.
template <typename Pick>
bool passes(const GateQuestion& q, Pick pick) {
    // A fresh answer is in the Asking state, so the loop picks at least once. It ends because a
    // wrong digit or the last right one settles the state, so at most three picks are made for a
    // three-digit sum.
    GateAnswer answer(q);
    while (answer.state() == GateAnswer::State::Asking) answer.pick(pick());
    return answer.state() == GateAnswer::State::Right;
}

// A fixed strategy is a fixed run of digits: it passes when the answer's digits begin it,
// which for the sums asked (three digits from 200, four from 1000 to 1199) is one answer at
// most. So the strongest fixed strategy passes as often as the likeliest answer comes.
// The strongest fixed strategy is found on one run of questions (the answer that came most
// often) and measured on a second run: picked and measured on the same questions, any
// answer's share would look larger by its sampling noise.
TEST(GateQuestionTest, NoFixedAnswerOrDigitStrategyPassesMoreOftenThanOnceInAThousand) {
    std::mt19937 random(20261225);
    constexpr int kQuestions = 4000000;
    const auto count = [&random] {
        std::vector<int> timesAsked(10000, 0);
        for (int i = 0; i < kQuestions; ++i) {
            const GateQuestion q = GateQuestion::make(random);
            EXPECT_TRUE(q.a >= 100 && q.a <= 999 && q.b >= 100 && q.b <= 999) << q.a << " " << q.b;
            ++timesAsked[q.answer()];
        }
        return timesAsked;
    };
    const std::vector<int> first = count();
    const std::vector<int> second = count();
    EXPECT_EQ(std::count_if(first.begin(), first.end(), [](int n) { return n > 0; }),
              GateQuestion::kAnswers);
    const auto strongest = std::max_element(first.begin(), first.end()) - first.begin();
    // Each answer comes kQuestions / 1000 times, give or take its sampling noise (a
    // standard deviation of about the square root of that); the old sums of two free terms
    // gave the likeliest answer 2.5 times its share.
    const double share = double(kQuestions) / GateQuestion::kAnswers;
    EXPECT_LE(first[strongest], share + 5 * std::sqrt(share));
    EXPECT_LE(second[strongest], share + 3 * std::sqrt(share));
    std::printf(
        "strongest fixed strategy (always %d): found passing %d of %d questions, then "
        "passed %d of %d (1 in %.0f)\n",
        static_cast<int>(strongest), first[strongest], kQuestions, second[strongest], kQuestions,
        double(kQuestions) / second[strongest]);
}

TEST(GateQuestionTest, PickingAtRandomOrAlwaysTheSameButtonRarelyPasses) {
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> anyButton(0, 9);
    constexpr int kTries = 200000;
    int randomPasses = 0;
    int sameButtonPasses[10] = {};
    for (int i = 0; i < kTries; ++i) {
        const GateQuestion q = GateQuestion::make(random);
        if (passes(q, [&] { return anyButton(random); })) ++randomPasses;
        for (int d = 0; d < 10; ++d) {
            if (passes(q, [d] { return d; })) ++sameButtonPasses[d];
        }
    }
    EXPECT_LT(randomPasses, kTries / 800) << randomPasses << " of " << kTries;
    for (int d = 0; d < 10; ++d) {
        EXPECT_LT(sameButtonPasses[d], kTries / 800) << "always button " << d;
    }
    EXPECT_EQ(sameButtonPasses[0], 0) << "no sum asked begins with 0";
}

TEST(GateQuestionTest, TheDigitsAreTheSumsFromTheLeft) {
    const GateQuestion q{238, 415};
    // 238 + 415 = 653, given from the hundreds down, which is the order in which the picks are
    // compared.
    EXPECT_EQ(q.digits(), (std::vector<int>{6, 5, 3}));
    // The argument counts the digits already picked, from 0, while the text counts from 1:
    // prompt(1) asks for digit 2.
    EXPECT_EQ(q.prompt(1),
              "Ask a grown-up.\n\nWhat is 238 + 415?\n\nPick its digits from the left: digit 2 "
              "of 3");
}

TEST(GateAnswerTest, EachRightDigitAsksTheNextAndTheFirstWrongOneSettlesIt) {
    using State = GateAnswer::State;
    struct Case {
        std::vector<int> picks;
        State settled;
    };
    const Case cases[] = {
        {{6, 5, 3}, State::Right},
        {{6, 5, 4}, State::Wrong},
        {{5}, State::Wrong},
        {{6, 5}, State::Asking},
        {{6, 0, 5, 3}, State::Wrong},  // nothing after a wrong digit
                                       // rights it
        {{6, 5, 3, 0}, State::Right},  // nor wrongs a right answer
    };
    for (const Case& c : cases) {
        GateAnswer answer(GateQuestion{238, 415});
        for (int d : c.picks) answer.pick(d);
        EXPECT_EQ(answer.state(), c.settled) << testing::PrintToString(c.picks);
    }
    GateAnswer answer(GateQuestion{238, 415});
    answer.pick(6);
    EXPECT_EQ(answer.prompt(), GateQuestion({238, 415}).prompt(1));
}

TEST(GatePauseTest, AWrongAnswerShutsForThirtySecondsRoundedUp) {
    // The pause reads this variable through the lambda, so the test moves time by adding to it and
    // never sleeps.
    std::chrono::steady_clock::time_point now{};
    GatePause pause([&] { return now; });
    pf::LogCapture log;
    EXPECT_EQ(pause.secondsLeft(), 0);
    EXPECT_FALSE(pause.refuses());
    pause.shut();
    EXPECT_EQ(pause.secondsLeft(), 30);
    now += std::chrono::milliseconds(29001);
    // 29001 ms of 30000 have gone, and the remaining 999 ms round up to 1. Rounding down would
    // show 0 while the gate still refuses.
    EXPECT_EQ(pause.secondsLeft(), 1);
    EXPECT_TRUE(pause.refuses());
    // This makes exactly 30000 ms, the first moment at which the gate is open again.
    now += std::chrono::milliseconds(999);
    EXPECT_EQ(pause.secondsLeft(), 0);
    EXPECT_FALSE(pause.refuses());
    EXPECT_NE(log.text().find("host: gate: wrong answer, shut for 30 s"), std::string::npos);
    // The 1 in this line is the time left when the pause was asked at 29.001 s.
    EXPECT_NE(log.text().find("host: gate: shut for 1 s more after a wrong answer"),
              std::string::npos)
        << log.text();
}

// The dialog as the page shows it: its text, and whether the digits are there.
class ShownDialog final : public host::GateDialog {
  public:
    void show(const std::string&, const std::string& shownText, bool withDigits) override {
        text = shownText;
        digits = withDigits;
        open = true;
    }
    // Only open changes: text and digits keep what was last shown, so they describe the screen
    // only while open is true.
    void hide() override { open = false; }

    std::string text;
    bool digits = false;
    bool open = false;
};

class DialogGateTest : public testing::Test {
  protected:
    // The question on screen, read back from its text as a grown-up would.
    GateQuestion shown() const {
        GateQuestion q;
        const auto at = dialog.text.find("What is ");
        EXPECT_NE(at, std::string::npos) << dialog.text;
        // The numbers come from the displayed text, not from the gate, so the tests also prove
        // that the text asks what the gate checks.
        std::sscanf(dialog.text.c_str() + at, "What is %d + %d?", &q.a, &q.b);
        return q;
    }
    // Asks, then picks the digits of the shown question, the last one changed by `off`.
    std::optional<bool> askAndAnswer(int off = 0) {
        // Empty until the gate calls back, which tells "not answered yet" apart from a refusal.
        std::optional<bool> result;
        gate.ask([&](bool admitted) { result = admitted; });
        // While the gate is shut the dialog comes without digits, so there is nothing to pick and
        // the refusal is already in result.
        if (!dialog.digits) return result;
        std::vector<int> digits = shown().digits();
        // The remainder keeps the changed value a single digit: with off 1, a 9 becomes 0, still a
        // wrong one.
        digits.back() = (digits.back() + off) % 10;
        for (int d : digits) {
            EXPECT_FALSE(result.has_value()) << "answered before the last digit";
            gate.digit(d);
        }
        return result;
    }

    std::chrono::steady_clock::time_point now{};
    ShownDialog dialog;
    // Declared last because it is built from dialog and reads now, which must both exist before
    // it.
    DialogGate gate{dialog, 7, [this] { return now; }};
};

TEST_F(DialogGateTest, TheRightDigitsOpenAndTheDialogAsksDigitAfterDigit) {
    std::optional<bool> result;
    gate.ask([&](bool admitted) { result = admitted; });
    ASSERT_TRUE(dialog.open && dialog.digits);
    const GateQuestion q = shown();
    EXPECT_EQ(dialog.text, q.prompt(0));
    gate.digit(q.digits()[0]);
    EXPECT_EQ(dialog.text, q.prompt(1));
    gate.digit(q.digits()[1]);
    gate.digit(q.digits()[2]);
    EXPECT_EQ(result, true);
    EXPECT_FALSE(dialog.open);
    EXPECT_FALSE(gate.asking());
}

TEST_F(DialogGateTest, AWrongDigitShutsTheGateForThirtySecondsAndClosingDoesNot) {
    std::optional<bool> closed;
    gate.ask([&](bool admitted) { closed = admitted; });
    gate.close();
    EXPECT_EQ(closed, false);
    EXPECT_FALSE(dialog.open);
    EXPECT_EQ(askAndAnswer(), true) << "closing costs no pause";

    EXPECT_EQ(askAndAnswer(1), false);
    EXPECT_FALSE(dialog.open);
    // One second short of the pause, which is what the notice below must say.
    now += std::chrono::seconds(29);
    EXPECT_EQ(askAndAnswer(), false) << "no at once, while shut";
    EXPECT_TRUE(dialog.open && !dialog.digits);
    EXPECT_NE(dialog.text.find("Ask again in 1 second."), std::string::npos) << dialog.text;
    gate.close();
    EXPECT_FALSE(dialog.open);
    // The pause counts from the wrong answer: asking again at 29 s did not start it anew.
    now += std::chrono::seconds(1);
    EXPECT_EQ(askAndAnswer(), true);
}

TEST_F(DialogGateTest, ASecondAskWhileAskingIsANoAndTheFirstQuestionStands) {
    std::optional<bool> first;
    std::optional<bool> second;
    gate.ask([&](bool admitted) { first = admitted; });
    const std::string asked = dialog.text;
    gate.ask([&](bool admitted) { second = admitted; });
    EXPECT_EQ(second, false);
    EXPECT_EQ(dialog.text, asked);
    for (int d : shown().digits()) gate.digit(d);
    EXPECT_EQ(first, true);
    // Late input after the answer must not reach the callback again; a second call from close
    // would turn first to false.
    gate.digit(3);
    gate.close();
    EXPECT_EQ(first, true) << "answered once";
}

// A gate whose answer the test gives when it likes.
class HeldGate final : public host::Gate {
  public:
    void ask(std::function<void(bool)> answered) override { pending = std::move(answered); }
    void answer(bool admitted) { std::exchange(pending, nullptr)(admitted); }
    std::function<void(bool)> pending;
};

// The phone library's activity: the pages for grown-ups are called only after the gate
// let a grown-up through, each call the same call; the rest go straight through.
TEST(GatedHostTest, PagesForGrownUpsReachTheActivityOnlyPastTheGate) {
    struct Case {
        const char* method;
        bool gated;
    };
    const Case cases[] = {
        {"OpenMoreGame", true},
        {"openRateGame", true},
        {"showInterstitial", false},
        {"BackButtonClicked", false},
    };
    for (const Case& c : cases) {
        host::TableHost activity;
        std::vector<std::string> called;
        activity.declare(
            {c.method, "()V", true, [&](const std::string&) { called.push_back(c.method); }});
        HeldGate gate;
        host::GatedHost gated(activity, gate);
        pf::LogCapture log;
        for (bool admitted : {false, true}) {
            called.clear();
            const host::HostMethod m = gated.findStaticMethod(c.method, "()V");
            ASSERT_TRUE(m.found()) << c.method;
            gated.callStatic(m);
            gated.release(m.owner);
            EXPECT_EQ(gate.pending != nullptr, c.gated) << c.method;
            if (c.gated) {
                EXPECT_TRUE(called.empty()) << c.method << " before the answer";
                gate.answer(admitted);
            }
            EXPECT_EQ(called.size(), c.gated && !admitted ? 0u : 1u) << c.method << " " << admitted;
            EXPECT_EQ(activity.outstandingReferences(), 0) << c.method;
        }
        if (c.gated) {
            EXPECT_NE(log.text().find(std::string("gate closed: ") + c.method + " not called"),
                      std::string::npos)
                << log.text();
        }
    }
}

}  // namespace
