#pragma once

#include "sounds/Signal.h"

namespace assetgen::sound {

// The menu's background track: about 30 s of a cheerful tune in C major (lead, bass,
// off-beat chords, light drums), built as a circle so that it loops without a seam.
Signal menuTune();

}  // namespace assetgen::sound
