#pragma once

#include <cstddef>
#include <memory>

#include "platform/audio/pcm/Mp3Stream.h"
#include "platform/audio/pcm/PcmClip.h"

namespace pf {

// Frames one after another at the rate they were recorded at, as floats of 16-bit range.
class FrameSource {
  public:
    virtual ~FrameSource() = default;
    virtual int rate() const = 0;
    // The next frame; false once the sound has ended (a looping one starts again instead).
    virtual bool next(float& left, float& right) = 0;
};

// A clip decoded in memory (effects share theirs through the cache).
std::unique_ptr<FrameSource> clipSource(std::shared_ptr<const PcmClip> clip, bool loop);
// A stream decoded as it plays (music).
std::unique_ptr<FrameSource> streamSource(std::unique_ptr<Mp3Stream> stream, bool loop);

// One sound playing: its frames resampled to the output's rate (linearly between
// neighbouring frames; times `pitch`, so 2 is an octave up) and added to a mix.
class Voice {
  public:
    Voice(std::unique_ptr<FrameSource> source, float pitch);

    // Adds the next `frames` frames times the two sides' gains to `mix` (left, right
    // interleaved, at `outputRate`); false once the sound has ended.
    bool mixInto(float* mix, std::size_t frames, int outputRate, float leftGain, float rightGain);

  private:
    bool advance();

    std::unique_ptr<FrameSource> source_;
    float pitch_;
    // The two recorded frames the output lies between, and how far it is from the first.
    float before_[2] = {0.0f, 0.0f};
    float after_[2] = {0.0f, 0.0f};
    double phase_ = 0.0;
    bool started_ = false;
    bool ended_ = false;
};

}  // namespace pf
