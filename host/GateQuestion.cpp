#include "host/GateQuestion.h"

#include <algorithm>
#include <utility>

namespace host {

// The answer is drawn first, evenly from kAnswers sums, then its first term evenly from
// those that leave a three-digit second one: every answer is as likely as any other, so no
// answer given always (and no digit picked always) gets through more often than once in
// kAnswers. Sums of two terms drawn on their own would pile up in the middle of the range.
GateQuestion GateQuestion::make(std::mt19937& random) {
    const int answer =
        std::uniform_int_distribution<int>(kSmallestAnswer, kSmallestAnswer + kAnswers - 1)(random);
    const int lowest = std::max(kSmallestTerm, answer - kLargestTerm);
    const int highest = std::min(kLargestTerm, answer - kSmallestTerm);
    GateQuestion q;
    q.a = std::uniform_int_distribution<int>(lowest, highest)(random);
    q.b = answer - q.a;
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
