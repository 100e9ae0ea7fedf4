#include "particles/Definitions.h"

#include "particles/Textures.h"

namespace assetgen::particles {
namespace {

// Shell screens: a slow snowfall of twinkles from the top edge, for as long as the screen lives.
ParticleDef menuSparkles() {
    return {.file = "bg.plist",
            .maxParticles = 70,
            .rate = 4.5,
            .duration = -1,
            .life = 14,
            .lifeVariance = 4,
            .angle = 270,
            .angleVariance = 25,
            .positionVarianceX = 400,
            .positionVarianceY = 20,
            .speed = 55,
            .speedVariance = 20,
            .gravityY = -2,
            .tangentialAccel = 0,
            .tangentialAccelVariance = 6,
            .startSize = 22,
            .startSizeVariance = 10,
            .endSize = 10,
            .endSizeVariance = 4,
            .startSpin = 0,
            .startSpinVariance = 30,
            .endSpin = 180,
            .endSpinVariance = 90,
            .startColor = {1, 0.92, 0.97, 0.9},
            .startColorVariance = {0, 0.08, 0.08, 0.1},
            .endColor = {1, 0.95, 0.8, 0},
            .texture = kSparkleTexture,
            .blendSource = kSrcAlpha,
            .blendDestination = kOne};
}

// The shower: a stream of drops falling from the head for as long as it is held.
ParticleDef showerStream() {
    return {.file = "water_Shower.plist",
            .maxParticles = 160,
            .rate = 220,
            .duration = -1,
            .life = 0.6,
            .lifeVariance = 0.12,
            .angle = 265,
            .angleVariance = 7,
            .positionVarianceX = 16,
            .positionVarianceY = 4,
            .speed = 360,
            .speedVariance = 50,
            .gravityY = -350,
            .startSize = 15,
            .startSizeVariance = 4,
            .endSize = 9,
            .startColor = {0.62, 0.82, 1, 0.9},
            .startColorVariance = {0.05, 0.05, 0, 0.05},
            .endColor = {0.8, 0.9, 1, 0.1},
            .texture = kDropTexture};
}

// Steam curling up from the steamer while it is used.
ParticleDef steam() {
    return {.file = "Smoke.plist",
            .maxParticles = 60,
            .rate = 24,
            .duration = -1,
            .life = 2.2,
            .lifeVariance = 0.5,
            .angle = 90,
            .angleVariance = 14,
            .positionVarianceX = 18,
            .positionVarianceY = 6,
            .speed = 55,
            .speedVariance = 18,
            .gravityY = 8,
            .tangentialAccelVariance = 12,
            .startSize = 36,
            .startSizeVariance = 10,
            .endSize = 110,
            .endSizeVariance = 20,
            .startColor = {1, 1, 1, 0.45},
            .startColorVariance = {0, 0, 0, 0.1},
            .endColor = {1, 1, 1, 0},
            .texture = kSoftTexture};
}

// A short burst that spreads from the source in every direction and stops by itself.
ParticleDef burst(const char* file, const char* texture, int count, double speed, Rgba start,
                  Rgba end) {
    constexpr double kEmitSeconds = 0.2;
    return {.file = file,
            .maxParticles = count,
            .rate = count / kEmitSeconds,
            .duration = kEmitSeconds,
            .life = 0.9,
            .lifeVariance = 0.3,
            .angle = 90,
            .angleVariance = 180,
            .positionVarianceX = 10,
            .positionVarianceY = 10,
            .speed = speed,
            .speedVariance = speed * 0.4,
            .gravityY = -90,
            .startSize = 28,
            .startSizeVariance = 8,
            .endSize = 8,
            .endSizeVariance = 3,
            .startSpin = 0,
            .startSpinVariance = 45,
            .endSpin = 270,
            .endSpinVariance = 120,
            .startColor = start,
            .startColorVariance = {0.05, 0.08, 0.08, 0},
            .endColor = end,
            .texture = texture};
}

// The whole face sparkles once a mask is washed off.
ParticleDef cleanFace() {
    ParticleDef d =
        burst("Clean_Face.plist", kSparkleTexture, 50, 30, {1, 1, 0.92, 1}, {1, 0.9, 0.6, 0});
    d.positionVarianceX = 130;
    d.positionVarianceY = 150;
    d.gravityY = 20;
    d.life = 1.1;
    d.startSize = 34;
    d.blendSource = kSrcAlpha;
    d.blendDestination = kOne;
    return d;
}

// White stars whirling out from the face after the steam.
ParticleDef whiteStars() {
    return {.file = "White Stars.plist",
            .mode = 1,
            .maxParticles = 36,
            .rate = 120,
            .duration = 0.3,
            .life = 1.3,
            .lifeVariance = 0.3,
            .angle = 90,
            .angleVariance = 180,
            .startRadius = 30,
            .startRadiusVariance = 10,
            .endRadius = 190,
            .endRadiusVariance = 30,
            .rotatePerSecond = 120,
            .rotatePerSecondVariance = 30,
            .startSize = 30,
            .startSizeVariance = 8,
            .endSize = 12,
            .startSpinVariance = 45,
            .endSpin = 360,
            .endSpinVariance = 90,
            .startColor = {1, 1, 1, 1},
            .endColor = {0.9, 0.95, 1, 0},
            .texture = kStarTexture};
}

// Hair change: a shower of bold rimmed hearts, white, cream and blush pink, falling
// over the head: the rims show on golden or pastel hair, the bright hearts on dark hair.
ParticleDef hairSparkles() {
    ParticleDef d = burst("Hair_partical.plist", kBoldHeartTexture, 30, 80, {1, 0.88, 0.78, 1},
                          {1, 0.95, 0.9, 0});
    d.angle = 270;
    d.angleVariance = 70;
    d.positionVarianceX = 90;
    d.positionVarianceY = 20;
    d.startSize = 30;
    d.startSizeVariance = 6;
    d.endSize = 14;
    d.startColorVariance = {0, 0.12, 0.22, 0};
    return d;
}

// A wardrobe item change: bold rimmed stars, white to gold, bursting round the item. The dark
// rims stand out on pale and bright clothes, the light stars on dark and saturated ones (a
// blue burst would vanish on a blue dress).
ParticleDef itemStars() {
    ParticleDef d =
        burst("star_blue.plist", kBoldStarTexture, 26, 140, {1, 0.9, 0.55, 1}, {1, 1, 0.85, 0});
    d.startSize = 40;
    d.startSizeVariance = 8;
    d.endSize = 14;
    d.endSizeVariance = 4;
    d.startColorVariance = {0, 0.1, 0.35, 0};
    return d;
}

}  // namespace

std::vector<ParticleDef> allDefinitions() {
    ParticleDef earring =
        burst("star_earring.plist", kSparkleTexture, 16, 45, {1, 0.75, 0.95, 1}, {1, 1, 1, 0});
    earring.startSize = 18;
    earring.endSize = 4;
    earring.gravityY = 0;
    // A few small golden glints round a button that shows the way on.
    ParticleDef hint =
        burst("Hint_Sparkle.plist", kSparkleTexture, 9, 70, {1, 0.92, 0.5, 1}, {1, 1, 0.85, 0});
    hint.startSize = 24;
    hint.endSize = 5;
    hint.gravityY = 0;
    hint.life = 0.7;
    hint.lifeVariance = 0.2;
    hint.positionVarianceX = 35;
    hint.positionVarianceY = 35;
    return {
        menuSparkles(),
        showerStream(),
        steam(),
        cleanFace(),
        burst("Clean Stars.plist", kStarTexture, 24, 150, {1, 0.84, 0.3, 1}, {1, 0.95, 0.6, 0}),
        whiteStars(),
        earring,
        itemStars(),
        hairSparkles(),
        hint,
    };
}

}  // namespace assetgen::particles
