#include "desktop/ParentalGate.h"

#include <SDL.h>

#include <array>
#include <string>

#include "host/SumQuestion.h"

namespace desktop {

ParentalGate::ParentalGate(SDL_Window* parent) : parent_(parent), random_(std::random_device{}()) {}

bool ParentalGate::admits() {
    constexpr int kChoices = host::SumQuestion::kChoices;
    const host::SumQuestion q = host::SumQuestion::make(random_);
    std::array<std::string, kChoices> labels;
    std::array<SDL_MessageBoxButtonData, kChoices> buttons{};
    for (int i = 0; i < kChoices; ++i) {
        labels[i] = std::to_string(q.choices[i]);
        buttons[i] = {0, i, labels[i].c_str()};
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = parent_;
    box.title = host::SumQuestion::kTitle;
    box.message = q.text.c_str();
    box.numbuttons = kChoices;
    box.buttons = buttons.data();
    int picked = -1;  // stays -1 when the box is closed (or cannot be shown, headless)
    if (SDL_ShowMessageBox(&box, &picked) != 0) return false;
    return q.answeredBy(picked);
}

}  // namespace desktop
