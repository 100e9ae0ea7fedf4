#include "host/DialogGate.h"

#include <utility>

#include "platform/io/Log.h"

namespace host {

DialogGate::DialogGate(GateDialog& dialog, std::mt19937::result_type seed, GatePause::Clock clock)
    : dialog_(dialog), random_(seed), pause_(std::move(clock)) {}

void DialogGate::ask(std::function<void(bool admitted)> answered) {
    if (answer_) {
        pf::logTagged(pf::LogLevel::Info, "host", "gate: a question is already open");
        answered(false);
        return;
    }
    if (pause_.refuses()) {
        const long long left = pause_.secondsLeft();
        dialog_.show(GateQuestion::kTitle,
                     "That answer was wrong.\n\nAsk again in " + std::to_string(left) +
                         (left == 1 ? " second." : " seconds."),
                     false);
        answered(false);
        return;
    }
    answer_.emplace(GateQuestion::make(random_));
    pf::logTagged(pf::LogLevel::Info, "host", "gate: asking %d + %d", answer_->question().a,
                  answer_->question().b);
    answered_ = std::move(answered);
    dialog_.show(GateQuestion::kTitle, answer_->prompt(), true);
}

void DialogGate::digit(int digit) {
    if (!answer_) return;
    switch (answer_->pick(digit)) {
        case GateAnswer::State::Asking:
            dialog_.show(GateQuestion::kTitle, answer_->prompt(), true);
            return;
        case GateAnswer::State::Right:
            finish(true);
            return;
        case GateAnswer::State::Wrong:
            // Shut before the callback runs, so that a new ask() made from it already meets the
            // pause.
            pause_.shut();
            finish(false);
            return;
    }
}

// Closing costs no pause: only a wrong answer does.
void DialogGate::close() {
    if (answer_) {
        finish(false);
    } else {
        dialog_.hide();
    }
}

void DialogGate::finish(bool admitted) {
    answer_.reset();
    dialog_.hide();
    // Moved out and cleared before the call, so the callback may ask again without its new
    // question being wiped.
    auto answered = std::move(answered_);
    answered_ = nullptr;
    if (answered) answered(admitted);
}

}  // namespace host
