#include "host/GateQuestion.h"

#include <utility>

namespace host {

// Sums from 202 to 998: always three digits, and the first is never 0 or 1, so neither the
// leftmost button nor the next one gets through.
GateQuestion GateQuestion::make(std::mt19937& random) {
    std::uniform_int_distribution<int> term(101, 499);
    GateQuestion q;
    q.a = term(random);
    q.b = term(random);
    return q;
}

std::vector<int> GateQuestion::digits() const {
    std::vector<int> result;
    for (int rest = answer(); rest > 0; rest /= 10) result.insert(result.begin(), rest % 10);
    return result;
}

std::string GateQuestion::prompt(std::size_t digit) const {
    return "Ask a grown-up.\n\nWhat is " + std::to_string(a) + " + " + std::to_string(b) +
           "?\n\nPick its digits from the left: digit " + std::to_string(digit + 1) + " of " +
           std::to_string(digits().size());
}

GateAnswer::GateAnswer(GateQuestion question) : question_(question), digits_(question_.digits()) {}

GateAnswer::State GateAnswer::pick(int digit) {
    if (state_ != State::Asking) return state_;
    if (digit != digits_[picked_]) {
        state_ = State::Wrong;
        return state_;
    }
    if (++picked_ == digits_.size()) state_ = State::Right;
    return state_;
}

}  // namespace host
