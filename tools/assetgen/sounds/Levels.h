#pragma once

#include "sounds/Signal.h"

namespace assetgen::sound {

// Scales the signal so that its highest peak sits at `peakDb` dBFS (negative).
void normalizePeak(Signal& s, double peakDb);

// Short linear fades at both ends, so that a one-shot effect starts and stops without a click.
void fadeEdges(Signal& s, double seconds);

// Peak of the signal in dBFS.
double peakDb(const Signal& s);

}  // namespace assetgen::sound
