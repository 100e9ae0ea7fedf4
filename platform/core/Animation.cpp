/*
 * Builds an animation's frame list by printing each number into a file name format.
 */
#include "platform/core/Animation.h"

#include <cstdio>

namespace pf {

Animation Animation::fromFormat(const char* format, int first, int last, float delay,
                                unsigned loops) {
    Animation animation;
    animation.delayPerFrame = delay;
    animation.loops = loops;
    // Both ends count: 1 to 4 gives four frames, first above last none.
    for (int i = first; i <= last; ++i) {
        char name[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        // Cuts names at 255 characters.
        std::snprintf(name, sizeof name, format, i);
#pragma GCC diagnostic pop
        animation.frames.emplace_back(name);
    }
    return animation;
}

}  // namespace pf
