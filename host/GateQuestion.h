#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace host {

// The grown-ups' question: the sum of two three-digit numbers, whose digits (three, or
// four from 1000 on) are picked one at a time from the buttons 0 to 9. Every one of the
// kAnswers sums is equally likely, so that no fixed answer, and no fixed way of picking
// digits, gets through more often than once in kAnswers; picking at random, less often
// still. Every host asks this same question (drawn in the game's window, or in the web
// page's dialog).
struct GateQuestion {
    static constexpr const char* kTitle = "For grown-ups";
    static constexpr int kSmallestTerm = 100;
    static constexpr int kLargestTerm = 999;
    static constexpr int kSmallestAnswer = 2 * kSmallestTerm;
    static constexpr int kAnswers = 1000;

    int a = 0;
    int b = 0;

    static GateQuestion make(std::mt19937& random);
    int answer() const { return a + b; }
    // The answer's digits, the leftmost first.
    std::vector<int> digits() const;
    // "Ask a grown-up. / What is 238 + 415? / Its digits, from the left: digit 2 of 3".
    std::string prompt(std::size_t digit) const;
};

// The digits picked so far for one question: it is answered right once every digit was
// picked right, and wrong at the first wrong one (the rest are not asked).
class GateAnswer {
  public:
    enum class State { Asking, Right, Wrong };

    explicit GateAnswer(GateQuestion question);
    // Picks the next digit; a pick after the answer is settled changes nothing.
    State pick(int digit);
    State state() const { return state_; }
    // The prompt for the digit asked now.
    std::string prompt() const { return question_.prompt(picked_); }
    const GateQuestion& question() const { return question_; }

  private:
    GateQuestion question_;
    std::vector<int> digits_;
    std::size_t picked_ = 0;
    State state_ = State::Asking;
};

}  // namespace host
