#pragma once

#include <random>
#include <string>
#include <vector>

namespace desktop {

// The grown-ups' question: the sum of two three-digit numbers, whose three digits are
// picked one at a time from the buttons 0 to 9. A child picking at random gets through one
// time in a thousand; always the same button, never more often than that.
struct GateQuestion {
    int a = 0;
    int b = 0;

    static GateQuestion make(std::mt19937& random);
    int answer() const { return a + b; }
    // The answer's digits, the leftmost first.
    std::vector<int> digits() const;
    // "Ask a grown-up. / What is 238 + 415? / Its digits, from the left: digit 2 of 3".
    std::string prompt(std::size_t digit) const;
};

// How the asking program ends.
enum GateExit { kGateRight = 0, kGateWrong = 1, kGateNoAnswer = 2 };

}  // namespace desktop
