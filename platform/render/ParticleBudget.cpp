/*
 * Counts particles in and out against a cap, with a warning at the first refusal.
 */
#include "platform/render/ParticleBudget.h"

#include "platform/io/Log.h"

namespace pf {

bool ParticleBudget::take() {
    if (live_ < most_) {
        ++live_;
        return true;
    }
    if (!said_) {
        logTagged(LogLevel::Warning, "particles",
                  "%zu particles alive, the most the game keeps at once: new ones wait until "
                  "some die",
                  most_);
        said_ = true;
    }
    return false;
}

void ParticleBudget::giveBack(std::size_t count) {
    // Giving back more than is live leaves 0, where the unsigned subtraction would wrap.
    live_ = count > live_ ? 0 : live_ - count;
    if (live_ <= most_ / 2) said_ = false;
}

}  // namespace pf
