// makeover-gate: asks the grown-ups' question in message boxes of its own, so that the
// game's window keeps drawing (and can quit) while the question is open. Exits kGateRight
// when every digit was picked right, kGateWrong at the first wrong one, kGateNoAnswer when
// a box is closed or cannot be shown.
#include <SDL.h>

#include <array>
#include <random>
#include <string>

#include "desktop/GateExit.h"
#include "host/GateQuestion.h"

namespace {

// The digit picked in one box, or -1 when it was closed.
int pickDigit(const std::string& prompt) {
    std::array<std::string, 10> labels;
    std::array<SDL_MessageBoxButtonData, 10> buttons{};
    for (int d = 0; d < 10; ++d) {
        labels[d] = std::to_string(d);
        buttons[d] = {0, d, labels[d].c_str()};
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.title = host::GateQuestion::kTitle;
    box.message = prompt.c_str();
    box.numbuttons = static_cast<int>(buttons.size());
    box.buttons = buttons.data();
    int picked = -1;
    if (SDL_ShowMessageBox(&box, &picked) != 0) return -1;
    return picked;
}

}  // namespace

int main() {
    std::mt19937 random(std::random_device{}());
    host::GateAnswer answer(host::GateQuestion::make(random));
    while (answer.state() == host::GateAnswer::State::Asking) {
        const int picked = pickDigit(answer.prompt());
        if (picked < 0) return desktop::kGateNoAnswer;
        answer.pick(picked);
    }
    return answer.state() == host::GateAnswer::State::Right ? desktop::kGateRight
                                                            : desktop::kGateWrong;
}
