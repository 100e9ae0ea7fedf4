#include "sounds/Effects.h"

#include <cmath>
#include <numbers>

#include "sounds/Biquad.h"
#include "sounds/Levels.h"
#include "sounds/Noise.h"
#include "sounds/NoiseBurst.h"
#include "sounds/Voice.h"

namespace assetgen::sound {
namespace {

// Every effect at the one effect level (Levels.h), so each is heard over the music.
Signal finish(Signal s) {
    fadeEdges(s, 0.002);
    normalizeRms(s, kEffectRmsDb, kPeakCeilingDb);
    return s;
}

double midiHz(int note) {
    // Equal temperament from note 69 at 440 Hz, doubling every 12 notes: 76 gives about 659 Hz and
    // 83 about 988 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

}  // namespace

Signal buttonTap() {
    Signal s(samplesFor(0.12));
    addVoice(s, 0,
             {.hz = 900,
              .endHz = 520,
              .seconds = 0.08,
              .attack = 0.002,
              .decay = 0.03,
              .release = 0.03,
              .gain = 0.6});
    addNoiseBurst(s, 0,
                  {.hz = 3000,
                   .q = 1.2,
                   .seconds = 0.01,
                   .attack = 0.0005,
                   .decay = 0.004,
                   .release = 0.005,
                   .gain = 0.25,
                   .seed = 11});
    return finish(s);
}

Signal buttonClick() {
    Signal s(samplesFor(0.2));
    addVoice(s, 0,
             {.hz = midiHz(76),
              .seconds = 0.06,
              .attack = 0.003,
              .decay = 0.04,
              .release = 0.02,
              .gain = 0.5,
              .wave = Wave::Triangle});
    addVoice(s, samplesFor(0.06),
             {.hz = midiHz(83),
              .seconds = 0.1,
              .attack = 0.003,
              .decay = 0.05,
              .release = 0.03,
              .gain = 0.5,
              .wave = Wave::Triangle});
    return finish(s);
}

Signal tap() {
    Signal s(samplesFor(0.08));
    addVoice(s, 0,
             {.hz = 1250,
              .endHz = 1100,
              .seconds = 0.05,
              .attack = 0.001,
              .decay = 0.015,
              .release = 0.02,
              .gain = 0.6,
              .bell = 0.3});
    addNoiseBurst(s, 0,
                  {.hz = 2500,
                   .q = 2.0,
                   .seconds = 0.008,
                   .attack = 0.0005,
                   .decay = 0.003,
                   .release = 0.004,
                   .gain = 0.3,
                   .seed = 21});
    return finish(s);
}

Signal slideWhoosh() {
    Signal s(samplesFor(0.42));
    addNoiseBurst(s, 0,
                  {.hz = 350,
                   .endHz = 2600,
                   .q = 1.4,
                   .seconds = 0.36,
                   .attack = 0.16,
                   .decay = 0.12,
                   .release = 0.05,
                   .gain = 1.0,
                   .seed = 31});
    return finish(s);
}

Signal itemChime() {
    Signal s(samplesFor(0.9));
    const int notes[] = {84, 88, 91, 96};  // C, E, G, C: a major arpeggio
    for (int i = 0; i < 4; ++i) {
        addVoice(s, samplesFor(0.06 * i),
                 {.hz = midiHz(notes[i]),
                  .seconds = 0.5,
                  .attack = 0.002,
                  .decay = 0.18,
                  .release = 0.2,
                  .gain = 0.3,
                  .bell = 0.4});
    }
    addNoiseBurst(s, 0,
                  {.hz = 7000,
                   .q = 1.0,
                   .seconds = 0.3,
                   .attack = 0.05,
                   .decay = 0.1,
                   .release = 0.1,
                   .gain = 0.08,
                   .seed = 41});
    return finish(s);
}

Signal showerLoop() {
    // About two seconds: a whole number of mp3 frames, so that encoder and loop agree.
    const int length = 77 * kMp3FrameSamples;
    Signal hiss(length);
    Noise noise(51);
    for (float& x : hiss) x = noise.next();
    // Filter the buffer twice round and keep the second pass: the filters' memory then
    // runs across the seam as if the sound had always been looping.
    Biquad low(Biquad::Shape::LowPass, 5200, 0.7);
    Biquad high(Biquad::Shape::HighPass, 380, 0.7);
    Signal water(length);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < length; ++i) water[i] = high.process(low.process(hiss[i]));
    }
    // A slow swell whose periods divide the loop, so it also meets itself at the seam.
    for (int i = 0; i < length; ++i) {
        const double p = 2.0 * std::numbers::pi * i / length;
        water[i] *=
            static_cast<float>(0.5 * (0.85 + 0.1 * std::sin(3 * p) + 0.05 * std::sin(7 * p)));
    }
    // Drops pattering on skin and tiles, wrapped round the end.
    Noise scatter(52);
    for (int d = 0; d < 90; ++d) {
        const int at = static_cast<int>(scatter.unit() * length);
        addNoiseBurst(water, at,
                      {.hz = 1800 + 3500 * scatter.unit(),
                       .q = 6.0,
                       .seconds = 0.012,
                       .attack = 0.001,
                       .decay = 0.006,
                       .release = 0.006,
                       .gain = 0.5 + 0.6 * scatter.unit(),
                       .seed = 100u + static_cast<unsigned>(d)},
                      true);
    }
    normalizeRms(water, kEffectRmsDb, kPeakCeilingDb);
    return water;
}

Signal cleanSparkle() {
    Signal s(samplesFor(1.1));
    const int notes[] = {79, 84, 88, 91, 96, 100};
    for (int i = 0; i < 6; ++i) {
        addVoice(s, samplesFor(0.07 * i),
                 {.hz = midiHz(notes[i]),
                  .seconds = 0.45,
                  .attack = 0.003,
                  .decay = 0.2,
                  .release = 0.25,
                  .gain = 0.25,
                  .bell = 0.5,
                  .vibratoHz = 6,
                  .vibratoDepth = 0.003});
    }
    addNoiseBurst(s, 0,
                  {.hz = 6000,
                   .endHz = 9000,
                   .q = 0.9,
                   .seconds = 0.7,
                   .attack = 0.2,
                   .decay = 0.25,
                   .release = 0.2,
                   .gain = 0.1,
                   .seed = 61});
    return finish(s);
}

Signal pimplePop() {
    Signal s(samplesFor(0.14));
    addVoice(s, 0,
             {.hz = 700,
              .endHz = 180,
              .seconds = 0.07,
              .attack = 0.001,
              .decay = 0.03,
              .release = 0.04,
              .gain = 0.7});
    addNoiseBurst(s, 0,
                  {.hz = 1500,
                   .q = 1.0,
                   .seconds = 0.012,
                   .attack = 0.0005,
                   .decay = 0.005,
                   .release = 0.006,
                   .gain = 0.4,
                   .seed = 71});
    return finish(s);
}

Signal tweezersPluck() {
    Signal s(samplesFor(0.2));
    // Metal tips meeting: two short high partials.
    addVoice(s, 0,
             {.hz = 3100,
              .seconds = 0.02,
              .attack = 0.0005,
              .decay = 0.01,
              .release = 0.01,
              .gain = 0.25});
    addVoice(s, 0,
             {.hz = 4700,
              .seconds = 0.02,
              .attack = 0.0005,
              .decay = 0.008,
              .release = 0.01,
              .gain = 0.2});
    // The hair letting go: a tiny upward flick.
    addVoice(s, samplesFor(0.06),
             {.hz = 600,
              .endHz = 1400,
              .seconds = 0.05,
              .attack = 0.002,
              .decay = 0.03,
              .release = 0.04,
              .gain = 0.35,
              .wave = Wave::Triangle});
    return finish(s);
}

Signal towelRub() {
    Signal s(samplesFor(0.55));
    const double strokes[] = {0.0, 0.14, 0.28};
    for (int i = 0; i < 3; ++i) {
        addNoiseBurst(s, samplesFor(strokes[i]),
                      {.hz = 900.0 + 300.0 * i,
                       .endHz = 1600.0 + 200.0 * i,
                       .q = 0.7,
                       .seconds = 0.12,
                       .attack = 0.05,
                       .decay = 0.06,
                       .release = 0.06,
                       .gain = 1.0,
                       .seed = 81u + static_cast<unsigned>(i)});
    }
    return finish(s);
}

// Two bright clicks of noise a moment apart, the blade opening and closing, over a low thud
// of the mirror.
Signal shutter() {
    Signal s(samplesFor(0.15));
    constexpr double kShutAfter = 0.06;
    for (int blade = 0; blade < 2; ++blade) {
        addNoiseBurst(s, samplesFor(kShutAfter * blade),
                      {.hz = 3200.0 - 900.0 * blade,
                       .q = 1.6,
                       .seconds = 0.045,
                       .attack = 0.001,
                       .decay = 0.02,
                       .release = 0.01,
                       .gain = 1.0,
                       .seed = 61u + static_cast<unsigned>(blade)});
    }
    addVoice(s, 0,
             {.hz = 180,
              .endHz = 110,
              .seconds = 0.06,
              .attack = 0.001,
              .decay = 0.025,
              .release = 0.02,
              .gain = 0.35});
    return finish(s);
}

}  // namespace assetgen::sound
