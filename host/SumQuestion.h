#pragma once

#include <array>
#include <random>
#include <string>

namespace host {

// The grown-ups' question: a sum of two two-digit numbers, answered by picking one of six
// neighbouring numbers. The answer sits at a random place among them, so that neither its
// value nor its place gives it away; a child picking at random gets through one time in six.
struct SumQuestion {
    static constexpr int kChoices = 6;
    static constexpr const char* kTitle = "For grown-ups";

    std::string text;  // "Ask a grown-up.\n\nWhat is A + B?"
    std::array<int, kChoices> choices{};
    int rightChoice = 0;

    static SumQuestion make(std::mt19937& random);
    // Only the right pick passes; anything else (-1: the question was closed) does not.
    bool answeredBy(int picked) const { return picked == rightChoice; }
};

}  // namespace host
