#pragma once

#include "sounds/Signal.h"

namespace assetgen::sound {

// The game's sound effects. Each returns the finished signal at its final level.
Signal buttonTap();      // main menu buttons: a soft round pop
Signal buttonClick();    // shell buttons: a two-note bloop
Signal tap();            // toolbar and panel taps: a short wooden tick
Signal slideWhoosh();    // the side desk slides
Signal itemChime();      // a chosen item: a rising glockenspiel sparkle
Signal showerLoop();     // running water, a whole number of mp3 frames, seamless when repeated
Signal cleanSparkle();   // a clean face: a shimmering glissando
Signal pimplePop();      // a soft pop with a falling pitch
Signal tweezersPluck();  // a tiny metallic pinch and pluck
Signal towelRub();       // soft cloth rubbing
Signal shutter();        // the photo taken: a camera's shutter, open and shut

}  // namespace assetgen::sound
