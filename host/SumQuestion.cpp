/*
 * Builds a question whose answer is hidden among consecutive numbers, then records where the
 * shuffle put it.
 */
#include "host/SumQuestion.h"

#include <algorithm>

namespace host {

SumQuestion SumQuestion::make(std::mt19937& random) {
    std::uniform_int_distribution<int> term(11, 49);
    const int a = term(random);
    const int b = term(random);
    SumQuestion q;
    q.text = "Ask a grown-up.\n\nWhat is " + std::to_string(a) + " + " + std::to_string(b) + "?";
    const int answer = a + b;
    // With 23 + 31 and a draw of 2, the choices run from 52 to 57 and include 54.
    const int lowest = answer - std::uniform_int_distribution<int>(0, kChoices - 1)(random);
    for (int i = 0; i < kChoices; ++i) q.choices[i] = lowest + i;
    std::shuffle(q.choices.begin(), q.choices.end(), random);
    q.rightChoice =
        static_cast<int>(std::find(q.choices.begin(), q.choices.end(), answer) - q.choices.begin());
    return q;
}

}  // namespace host
