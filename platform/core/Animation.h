#pragma once

#include <string>
#include <vector>

namespace pf {

// Frames of a sprite animation: image files shown one after another, `delayPerFrame`
// seconds each, the whole run repeated `loops` times.
struct Animation {
    std::vector<std::string> frames;
    float delayPerFrame = 0.1f;
    unsigned loops = 1;

    // Frames from a printf format with one integer, e.g. ("walk_%02d.png", 1, 4).
    static Animation fromFormat(const char* format, int first, int last, float delay,
                                unsigned loops);
};

}  // namespace pf
