#include "sounds/Levels.h"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {

double peakDb(const Signal& s) {
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    // Silence has no logarithm, so -200 stands for it; normalizePeak tests for that and leaves
    // silence alone.
    return peak > 0 ? 20.0 * std::log10(peak) : -200.0;
}

double rmsDb(const Signal& s) {
    double sum = 0;
    for (float x : s) sum += static_cast<double>(x) * x;
    const double rms = s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
    return rms > 0 ? 20.0 * std::log10(rms) : -200.0;
}

void normalizePeak(Signal& s, double targetDb) {
    const double current = peakDb(s);
    if (current < -190) return;
    // A peak of 0.5 is -6.02 dB; a target of -3 gives a gain of 1.416 and a new peak of 0.708.
    const auto gain = static_cast<float>(std::pow(10.0, (targetDb - current) / 20.0));
    for (float& x : s) x *= gain;
}

void normalizeRms(Signal& s, double rmsTargetDb, double peakCeilingDb) {
    const double level = rmsDb(s), peak = peakDb(s);
    if (level < -190) return;
    const double gainDb = std::min(rmsTargetDb - level, peakCeilingDb - peak);
    const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (float& x : s) x *= gain;
}

void fadeEdges(Signal& s, double seconds) {
    // Capped at half the signal so that the two fades never overlap.
    const int n = std::min(samplesFor(seconds), static_cast<int>(s.size()) / 2);
    for (int i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

}  // namespace assetgen::sound
