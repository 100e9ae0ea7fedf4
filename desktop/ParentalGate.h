#pragma once

#include <random>

#include "host/Gate.h"

struct SDL_Window;

namespace desktop {

// The grown-ups' gate: a sum of two two-digit numbers to answer by picking one of six
// numbers in a message box. One wrong pick, or closing the box, keeps the gate shut, so a
// child tapping at random gets through one time in six at most.
class ParentalGate final : public host::Gate {
  public:
    explicit ParentalGate(SDL_Window* parent = nullptr);
    bool admits() override;

  private:
    SDL_Window* parent_;
    std::mt19937 random_;
};

}  // namespace desktop
