#pragma once

#include <optional>
#include <string>

#include "platform/render/BlendFunc.h"

namespace pf {

struct PlistValue;

struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
};

// What a particle definition file says (docs/particles.md), with its defaults filled in.
struct ParticleDefinition {
    enum class Mode { Gravity = 0, Radial = 1 };

    Mode mode = Mode::Gravity;
    int maxParticles = 0;
    float rate = 0;       // particles per second
    float duration = -1;  // seconds of emission; -1 = endless
    float life = 0, lifeVariance = 0;
    float angle = 0, angleVariance = 0;  // degrees, 90 = up
    float positionVarianceX = 0, positionVarianceY = 0;
    // gravity mode
    float speed = 0, speedVariance = 0;
    float gravityX = 0, gravityY = 0;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    // radial mode
    float startRadius = 0, startRadiusVariance = 0;
    float endRadius = 0, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    float startSize = 0, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0;  // -1 = keeps its start size
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    ParticleColor startColor, startColorVariance, endColor, endColorVariance;
    std::string texture;
    // The factors as the file gives them (for straight-alpha colour); see drawBlend().
    BlendFunc blend{BlendFunc::kSrcAlpha, BlendFunc::kOne};

    // Particles are drawn premultiplied, so a source factor of SRC_ALPHA would weigh the
    // colour by its alpha twice: it is drawn as ONE, which gives what the file means.
    BlendFunc drawBlend() const;
    // How far from its source, in the emitter's own units, any part of any particle can
    // ever be drawn (a bound, not the exact farthest point).
    float reach() const;
};

// Reads a parsed property list as a particle definition. On a missing key, a value of the
// wrong type or an absurd number: nothing, and `problem` says which key and why
// ("missing key 'life'", "key 'maxParticles' is 1000000000, outside 1..10000").
std::optional<ParticleDefinition> readParticleDefinition(const PlistValue& plist,
                                                         std::string& problem);

}  // namespace pf
