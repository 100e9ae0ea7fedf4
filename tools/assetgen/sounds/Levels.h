#pragma once

#include "sounds/Signal.h"

namespace assetgen::sound {

// Short linear fades at both ends, so that a one-shot effect starts and stops without a click.
void fadeEdges(Signal& s, double seconds);

// Peak of the signal in dBFS.
double peakDb(const Signal& s);
// Level of the whole signal (root mean square) in dBFS.
double rmsDb(const Signal& s);

// Scales the signal so that its highest peak sits at `peakDb` dBFS (negative).
void normalizePeak(Signal& s, double peakDb);

// Scales the signal so that its level sits at `rmsTargetDb` dBFS, or lower where its peak
// would otherwise rise above `peakCeilingDb`.
void normalizeRms(Signal& s, double rmsTargetDb, double peakCeilingDb);

// How the game's sounds are mixed: every effect at one level, clearly over the music, which
// plays under them; the ceiling leaves the encoder room so nothing clips.
inline constexpr double kEffectRmsDb = -17.0;
inline constexpr double kMusicRmsDb = -22.0;
inline constexpr double kPeakCeilingDb = -2.5;

}  // namespace assetgen::sound
