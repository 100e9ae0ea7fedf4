#include "sounds/GentleEffects.h"

#include <cmath>
#include <numbers>

#include "sounds/Biquad.h"
#include "sounds/Levels.h"
#include "sounds/Noise.h"
#include "sounds/NoiseBurst.h"
#include "sounds/Voice.h"

namespace assetgen::sound {
namespace {

Signal finish(Signal s) {
    fadeEdges(s, 0.003);
    normalizePeak(s, kGentlePeakDb);
    return s;
}

// About a second of scrubbing: four strokes back and forth.
constexpr int kScrubFrames = 38;
constexpr int kScrubStrokes = 4;

}  // namespace

Signal scrubLoop() {
    const int length = kScrubFrames * kMp3FrameSamples;
    Signal hiss(length);
    Noise noise(91);
    for (float& x : hiss) x = noise.next();
    // Twice round the buffer, keeping the second pass, so the filter's memory crosses the
    // seam as if the sound had always been looping.
    Biquad band(Biquad::Shape::BandPass, 2400, 0.9);
    Biquad low(Biquad::Shape::LowPass, 4500, 0.7);
    Signal scrub(length);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < length; ++i) scrub[i] = low.process(band.process(hiss[i]));
    }
    // Each stroke swells and ebbs; the strokes divide the loop, so it meets itself.
    for (int i = 0; i < length; ++i) {
        const double p = 2.0 * std::numbers::pi * kScrubStrokes * i / length;
        scrub[i] *= static_cast<float>(0.55 + 0.45 * std::sin(p) * std::sin(p));
    }
    normalizePeak(scrub, kGentlePeakDb);
    return scrub;
}

Signal towelSwish() {
    Signal s(samplesFor(0.22));
    addNoiseBurst(s, 0,
                  {.hz = 700,
                   .endHz = 1900,
                   .q = 0.8,
                   .seconds = 0.16,
                   .attack = 0.06,
                   .decay = 0.07,
                   .release = 0.05,
                   .gain = 1.0,
                   .seed = 93});
    return finish(s);
}

Signal cucumberPop() {
    Signal s(samplesFor(0.16));
    addVoice(s, 0,
             {.hz = 380,
              .endHz = 170,
              .seconds = 0.06,
              .attack = 0.002,
              .decay = 0.025,
              .release = 0.05,
              .gain = 0.7});
    addNoiseBurst(s, 0,
                  {.hz = 900,
                   .q = 1.0,
                   .seconds = 0.015,
                   .attack = 0.001,
                   .decay = 0.006,
                   .release = 0.008,
                   .gain = 0.3,
                   .seed = 95});
    return finish(s);
}

Signal gentleChime() {
    Signal s(samplesFor(0.9));
    const double notes[] = {1318.5, 1975.5};  // E and the B above it
    for (int i = 0; i < 2; ++i) {
        addVoice(s, samplesFor(0.12 * i),
                 {.hz = notes[i],
                  .seconds = 0.5,
                  .attack = 0.004,
                  .decay = 0.22,
                  .release = 0.25,
                  .gain = 0.4,
                  .bell = 0.3});
    }
    return finish(s);
}

}  // namespace assetgen::sound
