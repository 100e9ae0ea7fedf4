#pragma once

#include <string>

namespace assetgen::particles {

struct Rgba {
    double r, g, b, a;
};

// Blend factors as GL enum values.
inline constexpr int kSrcAlpha = 770;
inline constexpr int kOne = 1;
inline constexpr int kOneMinusSrcAlpha = 771;

// One particle emitter definition, written out as a property list. Field names are the
// keys of the file; the defaults are a harmless, invisible emitter.
struct ParticleDef {
    std::string file;
    int mode = 0;  // 0 gravity, 1 radial
    int maxParticles = 50;
    double rate = 10;
    double duration = -1;  // -1 = for as long as the emitter exists
    double life = 1, lifeVariance = 0;
    double angle = 90, angleVariance = 0;
    double positionVarianceX = 0, positionVarianceY = 0;
    double speed = 0, speedVariance = 0;
    double gravityX = 0, gravityY = 0;
    double radialAccel = 0, radialAccelVariance = 0;
    double tangentialAccel = 0, tangentialAccelVariance = 0;
    double startRadius = 0, startRadiusVariance = 0;
    double endRadius = 0, endRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
    double startSize = 16, startSizeVariance = 0;
    double endSize = -1, endSizeVariance = 0;
    double startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    Rgba startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Rgba endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    std::string texture;
    int blendSource = kOne;
    int blendDestination = kOneMinusSrcAlpha;
};

}  // namespace assetgen::particles
