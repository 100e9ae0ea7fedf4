#pragma once

namespace desktop {

// How makeover-gate, the program that asks the grown-ups' question, ends.
enum GateExit { kGateRight = 0, kGateWrong = 1, kGateNoAnswer = 2 };

}  // namespace desktop
