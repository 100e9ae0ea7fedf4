#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pf {

// Sound decoded into memory: 16-bit stereo frames (left, right interleaved) at the rate it
// was recorded at.
struct PcmClip {
    int rate = 0;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return samples.size() / 2; }
};

}  // namespace pf
