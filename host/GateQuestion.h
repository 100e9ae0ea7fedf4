#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace host {

// The grown-ups' question: the sum of two three-digit numbers, whose three digits are
// picked one at a time from the buttons 0 to 9. A child picking at random gets through one
// time in a thousand; always the same button, never more often than that. Every host asks
// this same question (the desktop in message boxes of its own, the page in its dialog).
struct GateQuestion {
    static constexpr const char* kTitle = "For grown-ups";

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
