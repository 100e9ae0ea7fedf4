#pragma once

#include <cstdint>
#include <vector>

#include "sounds/Signal.h"

namespace assetgen::sound {

using Bytes = std::vector<std::uint8_t>;

// 16-bit PCM mono RIFF/WAVE at 44.1 kHz.
Bytes encodeWav(const Signal& s);

// Constant bit rate MPEG-1 layer III, mono, 44.1 kHz, no ID3 tag. The first frame is an
// Info frame holding the encoder delay and padding, so that a gapless decoder returns
// exactly the samples given here: loops then repeat without a gap.
Bytes encodeMp3(const Signal& s, int kbps);

}  // namespace assetgen::sound
