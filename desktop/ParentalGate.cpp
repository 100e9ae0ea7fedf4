#include "desktop/ParentalGate.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>

namespace desktop {
namespace {

constexpr int kChoices = 6;

struct Question {
    std::string text;
    std::array<int, kChoices> choices{};
    int rightChoice = 0;
};

// Six neighbouring numbers, the answer at a random place among them, so that neither its
// value nor its place gives it away.
Question makeQuestion(std::mt19937& random) {
    std::uniform_int_distribution<int> term(11, 49);
    const int a = term(random);
    const int b = term(random);
    Question q;
    q.text = "Ask a grown-up.\n\nWhat is " + std::to_string(a) + " + " + std::to_string(b) + "?";
    const int answer = a + b;
    const int lowest = answer - std::uniform_int_distribution<int>(0, kChoices - 1)(random);
    for (int i = 0; i < kChoices; ++i) q.choices[i] = lowest + i;
    std::shuffle(q.choices.begin(), q.choices.end(), random);
    q.rightChoice =
        static_cast<int>(std::find(q.choices.begin(), q.choices.end(), answer) - q.choices.begin());
    return q;
}

}  // namespace

ParentalGate::ParentalGate(SDL_Window* parent) : parent_(parent), random_(std::random_device{}()) {}

bool ParentalGate::admits() {
    const Question q = makeQuestion(random_);
    std::array<std::string, kChoices> labels;
    std::array<SDL_MessageBoxButtonData, kChoices> buttons{};
    for (int i = 0; i < kChoices; ++i) {
        labels[i] = std::to_string(q.choices[i]);
        buttons[i] = {0, i, labels[i].c_str()};
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = parent_;
    box.title = "For grown-ups";
    box.message = q.text.c_str();
    box.numbuttons = kChoices;
    box.buttons = buttons.data();
    int picked = -1;  // stays -1 when the box is closed (or cannot be shown, headless)
    if (SDL_ShowMessageBox(&box, &picked) != 0) return false;
    return picked == q.rightChoice;
}

}  // namespace desktop
