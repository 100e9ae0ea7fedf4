/*
 * Adds one burst of filtered noise to a signal, sample by sample: noise goes through a band-pass
 * filter, then is scaled by the envelope and summed into what is already there. Noise and filter
 * are local, so equal settings give an equal burst.
 */
#include "sounds/NoiseBurst.h"

#include <algorithm>
#include <cmath>

#include "sounds/Biquad.h"
#include "sounds/Noise.h"

namespace assetgen::sound {

void addNoiseBurst(Signal& out, int start, const NoiseBurst& n, bool wrap) {
    Noise noise(n.seed);
    Biquad band(Biquad::Shape::BandPass, n.hz, n.q);
    const double total = n.seconds + n.release;
    const int length = samplesFor(total);
    const int size = static_cast<int>(out.size());
    for (int i = 0; i < length; ++i) {
        const double t = secondsOf(i);
        // The sweep is geometric, so 400 to 1600 Hz passes 800 at half time. Retuning once in 32
        // samples saves work.
        if (n.endHz > 0 && i % 32 == 0) band.tune(n.hz * std::pow(n.endHz / n.hz, t / total), n.q);
        double level = n.attack > 0 && t < n.attack ? t / n.attack : 1.0;
        if (n.decay > 0) level *= std::exp(-std::max(0.0, t - n.attack) / n.decay);
        if (t > n.seconds) level *= std::max(0.0, 1.0 - (t - n.seconds) / n.release);
        // Runs even for samples that fall outside the signal, so cutting off the start does not
        // change the rest.
        const float s = band.process(noise.next());
        int at = start + i;
        // Wrapping divides by the size, so the signal must not be empty.
        if (wrap) at %= size;
        if (at >= 0 && at < size) out[at] += static_cast<float>(n.gain * level) * s;
    }
}

}  // namespace assetgen::sound
