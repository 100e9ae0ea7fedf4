/*
 * Synthesises one note and adds it to a signal. For each sample addVoice works out the current
 * pitch, advances the running phases by it, reads the waveform and scales it by the envelope.
 */
#include "sounds/Voice.h"

#include <cmath>
#include <numbers>

namespace assetgen::sound {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Phase counts cycles, not radians. The triangle starts at -1, crosses 0 at a quarter and reaches
// 1 at a half; dividing by tanh(3) brings the soft square's peak back to 1.
double waveAt(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle: {
            const double p = phase - std::floor(phase);
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        }
        case Wave::SoftSquare:
            return std::tanh(3.0 * std::sin(kTwoPi * phase)) / std::tanh(3.0);
    }
    return 0;
}

double envelopeAt(const Voice& v, double t) {
    double level = v.attack > 0 && t < v.attack ? t / v.attack : 1.0;
    if (v.decay > 0) level *= std::exp(-std::max(0.0, t - v.attack) / v.decay);
    // With a release of 0 the note ends before t can pass `seconds`, so this division is not
    // reached.
    if (t > v.seconds) level *= std::max(0.0, 1.0 - (t - v.seconds) / v.release);
    return level;
}

}  // namespace

void addVoice(Signal& out, int start, const Voice& v, bool wrap) {
    const int length = samplesFor(v.seconds + v.release);
    const int size = static_cast<int>(out.size());
    double phase = 0;
    double bellPhase = 0;
    for (int i = 0; i < length; ++i) {
        int at = start + i;
        if (wrap) at %= size;
        // Skipped samples do not advance the phases, though envelope and glide still follow t.
        if (at < 0 || at >= size) continue;
        const double t = secondsOf(i);
        const double glide =
            v.endHz > 0 ? v.hz * std::pow(v.endHz / v.hz, t / (v.seconds + v.release)) : v.hz;
        const double hz = glide * (1.0 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * t));
        // Summing small steps keeps the wave continuous while the pitch moves; multiplying the
        // current pitch by t would make it jump.
        phase += hz / kSampleRate;
        bellPhase += 2.76 * hz / kSampleRate;
        double s = waveAt(v.wave, phase);
        // The partial dies away faster than the fundamental, as in a struck bar.
        if (v.bell > 0) s += v.bell * std::sin(kTwoPi * bellPhase) * std::exp(-t / 0.08);
        out[at] += static_cast<float>(v.gain * envelopeAt(v, t) * s);
    }
}

}  // namespace assetgen::sound
