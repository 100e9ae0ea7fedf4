#pragma once

#include "desktop/Options.h"

namespace desktop {

// Runs the game as the desktop program: window (or headless), sound, the desktop host
// activity, the frame loop or a scripted session. Returns the process exit code.
int runProgram(const Options& options);

}  // namespace desktop
