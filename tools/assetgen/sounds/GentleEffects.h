#pragma once

#include "sounds/Signal.h"

namespace assetgen::sound {

// The answers to quiet actions: softer than every other effect, so that they tell the child
// something happened without crowding the sounds of choices and rewards.
Signal scrubLoop();    // a soft brush on skin, a whole number of mp3 frames, seamless
Signal towelSwish();   // one short stroke of cloth
Signal cucumberPop();  // a slice landing: a small damp pop
Signal gentleChime();  // two bell notes: the clock has run out, the steam has worked

// The peak every one of them is finished at, in dBFS.
inline constexpr double kGentlePeakDb = -21.0;

}  // namespace assetgen::sound
