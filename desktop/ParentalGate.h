#pragma once

#include <random>

#include "host/Gate.h"

struct SDL_Window;

namespace desktop {

// The grown-ups' gate on the desktop: the sum question (host/SumQuestion.h) in a message
// box. One wrong pick, or closing the box, keeps the gate shut.
class ParentalGate final : public host::Gate {
  public:
    explicit ParentalGate(SDL_Window* parent = nullptr);
    bool admits() override;

  private:
    SDL_Window* parent_;
    std::mt19937 random_;
};

}  // namespace desktop
