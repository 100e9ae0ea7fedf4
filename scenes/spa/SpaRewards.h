#pragma once

#include <cstdint>

namespace pf {
class Action;
class ParticleEmitter;
}  // namespace pf

// The latest reward effect of each kind, and the white stars' once-per-scene counter.
struct SpaRewards {
    pf::ParticleEmitter* cleanStars = nullptr;
    pf::ParticleEmitter* whiteStars = nullptr;
    pf::ParticleEmitter* cleanFace = nullptr;
    pf::Action* tweezersAnimate = nullptr;
    std::int32_t whiteStarsCount = 1;  // the white stars show only while this is 1
};
