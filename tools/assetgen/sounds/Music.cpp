#include "sounds/Music.h"

#include <array>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "sounds/Levels.h"
#include "sounds/NoiseBurst.h"
#include "sounds/Voice.h"

namespace assetgen::sound {
namespace {

// 64 beats of 20664 samples (about 128 beats a minute) = exactly 1148 mp3 frames.
constexpr int kBeat = 18 * 1148;
// Must stay a whole number of samples, 10332 here, or the off-beats would drift from the beats.
constexpr int kEighth = kBeat / 2;
constexpr int kBars = 16;
constexpr int kLength = kBars * 4 * kBeat;
// The factor 18 in kBeat makes this hold: 64 beats times 18 is 1152, one frame's worth of samples.
// A new bar count or beat length has to keep the total a multiple of 1152, and both tables need
// one entry per bar.
static_assert(kLength % kMp3FrameSamples == 0);

// The tune, one bar per line, eight eighth notes a bar: a note, "." to hold, "-" to rest.
constexpr std::array<const char*, kBars> kMelody = {
    "C5 E5 G5 . E5 . G5 A5",   "G5 . D5 . B4 . D5 .",     "C5 E5 A5 . G5 . E5 .",
    "F5 . A5 . G5 F5 E5 D5",   "C5 E5 G5 . E5 . G5 A5",   "B5 . G5 . D5 . G5 .",
    "A5 . F5 . C6 . A5 .",     "G5 . . . - - D5 E5",      "E5 . A5 . C6 . B5 A5",
    "A5 . F5 . C5 . F5 G5",    "G5 . E5 . C5 . E5 G5",    "D6 . B5 . G5 . - -",
    "A5 C6 A5 F5 C5 F5 A5 C6", "B5 D6 B5 G5 D5 G5 B5 D6", "C6 . G5 . E5 . G5 .",
    "G5 . F5 . E5 . D5 .",
};

// Chord roots (MIDI, bass octave) and whether the chord is minor, one per bar.
struct Chord {
    int root;
    bool minor;
};
constexpr std::array<Chord, kBars> kChords = {{
    {48, false},
    {43, false},
    {45, true},
    {41, false},  // C G Am F
    {48, false},
    {43, false},
    {41, false},
    {43, false},  // C G F G
    {45, true},
    {41, false},
    {48, false},
    {43, false},  // Am F C G
    {41, false},
    {43, false},
    {48, false},
    {43, false},  // F G C G, back to C
}};

// Equal temperament around A4, note 69, at 440 Hz; C5 is note 72 and gives 523.25 Hz.
double midiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Reads a capital letter A to G, an optional # and an octave number, with no check of the letter.
// C5 gives 0 + 12 * 6 = 72, and A4 gives 9 + 12 * 5 = 69. The octave changes at C, which is why A
// and B have the highest steps.
int parseNote(const std::string& name) {
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int note = kSteps[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++note;
        ++i;
    }
    return note + 12 * (std::stoi(name.substr(i)) + 1);
}

void addMelody(Signal& out) {
    for (int bar = 0; bar < kBars; ++bar) {
        std::istringstream in(kMelody[bar]);
        // Splitting on white space makes the token index the eighth within the bar, so the extra
        // spaces in the table do no harm.
        std::vector<std::string> slots{std::istream_iterator<std::string>(in), {}};
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] == "." || slots[i] == "-") continue;
            // Counts the dots after the note. In the first bar "G5 ." starts at slot 2 and ends at
            // 4, so it lasts two eighths, or 20664 samples. A hold cannot cross a bar line, since
            // a dot at the start of a bar has no note to extend and is skipped.
            size_t end = i + 1;
            while (end < slots.size() && slots[end] == ".") ++end;
            // Nine tenths of the slot separates repeated notes. The 0.08 s release still reaches
            // into the next slot, and for the last note of the tune it wraps round to the start.
            const double seconds = secondsOf(static_cast<int>(end - i) * kEighth) * 0.9;
            addVoice(out, (bar * 8 + static_cast<int>(i)) * kEighth,
                     {.hz = midiHz(parseNote(slots[i])),
                      .seconds = seconds,
                      .attack = 0.012,
                      .decay = 0.5,
                      .release = 0.08,
                      .gain = 0.2,
                      .wave = Wave::Triangle,
                      .bell = 0.15,
                      .vibratoHz = 5.5,
                      .vibratoDepth = 0.004},
                     true);
        }
    }
}

void addHarmony(Signal& out) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord c = kChords[bar];
        // Root, fifth, octave, fifth: a C bar plays 48, 55, 60, 55.
        const int bass[] = {c.root, c.root + 7, c.root + 12, c.root + 7};
        for (int q = 0; q < 4; ++q) {
            addVoice(out, (bar * 4 + q) * kBeat,
                     {.hz = midiHz(bass[q]),
                      .seconds = secondsOf(kBeat) * 0.7,
                      .attack = 0.006,
                      .decay = 0.35,
                      .release = 0.05,
                      .gain = 0.32,
                      .wave = Wave::SoftSquare},
                     true);
        }
        // Off-beat plucked chords, an octave and a bit above the bass.
        const int tones[] = {c.root + 12, c.root + 12 + (c.minor ? 3 : 4), c.root + 19};
        for (int q = 0; q < 4; ++q) {
            // The third decides the mood, 3 semitones for minor and 4 for major. C major gives 60,
            // 64, 67 and A minor gives 57, 60, 64.
            for (int tone : tones) {
                addVoice(out, (bar * 4 + q) * kBeat + kEighth,
                         {.hz = midiHz(tone),
                          .seconds = 0.12,
                          .attack = 0.004,
                          .decay = 0.1,
                          .release = 0.06,
                          .gain = 0.06,
                          .bell = 0.25},
                         true);
            }
        }
    }
}

void addDrums(Signal& out) {
    for (int beat = 0; beat < kBars * 4; ++beat) {
        const int at = beat * kBeat;
        // Beats count from 0, so the falling low thump lands on the first and third beats of a bar
        // and the noise hit on the second and fourth.
        if (beat % 2 == 0) {
            addVoice(out, at,
                     {.hz = 130,
                      .endHz = 45,
                      .seconds = 0.12,
                      .attack = 0.001,
                      .decay = 0.06,
                      .release = 0.04,
                      .gain = 0.55},
                     true);
        } else {
            addNoiseBurst(out, at,
                          {.hz = 1900,
                           .q = 0.7,
                           .seconds = 0.08,
                           .attack = 0.001,
                           .decay = 0.045,
                           .release = 0.03,
                           .gain = 0.3,
                           .seed = 300u + static_cast<unsigned>(beat)},
                          true);
        }
        // A short high tick on both eighths, louder on the off-beat. Its seeds run from 500 to 627
        // and those of the noise hits lie between 301 and 363, so no two bursts share the same
        // noise.
        for (int half = 0; half < 2; ++half) {
            addNoiseBurst(out, at + half * kEighth,
                          {.hz = 8500,
                           .q = 1.5,
                           .seconds = 0.02,
                           .attack = 0.0005,
                           .decay = 0.012,
                           .release = 0.01,
                           .gain = half == 1 ? 0.14 : 0.08,
                           .seed = 500u + static_cast<unsigned>(2 * beat + half)},
                          true);
        }
    }
}

}  // namespace

Signal menuTune() {
    Signal s(kLength);
    addMelody(s);
    addHarmony(s);
    addDrums(s);
    normalizeRms(s, kMusicRmsDb, kPeakCeilingDb);
    return s;
}

}  // namespace assetgen::sound
