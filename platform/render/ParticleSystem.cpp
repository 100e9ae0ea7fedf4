#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/ParticleBudget.h"

namespace pf {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Constant rate that leads from one colour to the other in a lifetime: 1 to 0 over 2 seconds is
// -0.5. Life must be above zero, which spawn ensures.
ParticleColor perSecond(const ParticleColor& from, const ParticleColor& to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life,
            (to.a - from.a) / life};
}

Vec2 direction(float degrees) {
    const float radians = degrees * kRadiansPerDegree;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

// The definition must not be null: it is read at once to size the storage. A null budget means no
// shared limit.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleDefinition> definition,
                               std::uint64_t seed, std::shared_ptr<ParticleBudget> budget)
    : definition_(std::move(definition)), random_(seed), budget_(std::move(budget)) {
    reserveStorage();
}

// One block of the emitter's full size, taken at once and given back whole when it is
// done: bursts that come and go reuse each other's blocks instead of leaving holes.
void ParticleSystem::reserveStorage() {
    particles_.reserve(static_cast<size_t>(definition_->maxParticles));
}

// Particles still alive hold shares that other emitters sharing the budget could otherwise never
// use.
ParticleSystem::~ParticleSystem() {
    if (budget_ != nullptr) budget_->giveBack(particles_.size());
}

// Storage is reserved again because a finished system has released it. The generator is not
// reseeded, so the new run continues the random sequence rather than repeating the first.
void ParticleSystem::restart() {
    reserveStorage();
    emitting_ = true;
    elapsed_ = 0;
    emitCredit_ = 0;
}

void ParticleSystem::update(float dt, Vec2 source, bool birthsSeen) {
    if (emitting_) emit(dt, source, birthsSeen);
    for (Particle& p : particles_) advance(p, dt);
    const size_t died =
        std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });
    if (budget_ != nullptr) budget_->giveBack(died);
    // Done for good, or waiting out of sight: a scene may keep such an emitter, but not its
    // particle storage.
    if (particles_.empty() && (!emitting_ || !birthsSeen)) std::vector<Particle>().swap(particles_);
}

// A birth no one sees takes nothing from the budget.
bool ParticleSystem::mayBeBorn(bool birthSeen) {
    return particles_.size() < static_cast<size_t>(definition_->maxParticles) &&
           (!birthSeen || budget_ == nullptr || budget_->take());
}

void ParticleSystem::emit(float dt, Vec2 source, bool birthsSeen) {
    const ParticleDefinition& d = *definition_;
    emitCredit_ += d.rate * dt;
    while (emitCredit_ >= 1.0f && mayBeBorn(birthsSeen)) {
        const Particle born = spawn(source);
        emitCredit_ -= 1.0f;
        if (!birthsSeen) continue;
        if (particles_.capacity() == 0) reserveStorage();
        particles_.push_back(born);
    }
    // A full emitter does not save up particles to pour out later.
    emitCredit_ = std::min(emitCredit_, 1.0f);
    elapsed_ += dt;
    if (d.duration >= 0 && elapsed_ >= d.duration) emitting_ = false;
}

// Separate statements fix the order of the draws as r, g, b, a.
ParticleColor ParticleSystem::varyColor(const ParticleColor& base, const ParticleColor& variance) {
    const float r = clamp01(vary(base.r, variance.r));
    const float g = clamp01(vary(base.g, variance.g));
    const float b = clamp01(vary(base.b, variance.b));
    const float a = clamp01(vary(base.a, variance.a));
    return {r, g, b, a};
}

Particle ParticleSystem::spawn(Vec2 source) {
    const ParticleDefinition& d = *definition_;
    Particle p;
    p.origin = source;
    p.timeToLive = std::max(vary(d.life, d.lifeVariance), 0.0f);
    const float life = std::max(p.timeToLive, 1e-6f);
    p.offset.x = vary(0, d.positionVarianceX);
    p.offset.y = vary(0, d.positionVarianceY);

    p.color = varyColor(d.startColor, d.startColorVariance);
    p.colorPerSecond = perSecond(p.color, varyColor(d.endColor, d.endColorVariance), life);
    p.size = std::max(vary(d.startSize, d.startSizeVariance), 0.0f);
    const float endSize =
        d.endSize == -1 ? p.size : std::max(vary(d.endSize, d.endSizeVariance), 0.0f);
    p.sizePerSecond = (endSize - p.size) / life;
    p.spin = vary(d.startSpin, d.startSpinVariance);
    p.spinPerSecond = (vary(d.endSpin, d.endSpinVariance) - p.spin) / life;

    const float angle = vary(d.angle, d.angleVariance);
    if (d.mode == ParticleDefinition::Mode::Gravity) {
        p.velocity = direction(angle) * vary(d.speed, d.speedVariance);
        p.radialAccel = vary(d.radialAccel, d.radialAccelVariance);
        p.tangentialAccel = vary(d.tangentialAccel, d.tangentialAccelVariance);
    } else {
        p.birthOffset = p.offset;
        p.angle = angle;
        p.degreesPerSecond = vary(d.rotatePerSecond, d.rotatePerSecondVariance);
        p.radius = std::max(vary(d.startRadius, d.startRadiusVariance), 0.0f);
        const float endRadius = std::max(vary(d.endRadius, d.endRadiusVariance), 0.0f);
        p.radiusPerSecond = (endRadius - p.radius) / life;
        p.offset = p.birthOffset + direction(p.angle) * p.radius;
    }
    return p;
}

// Returns early for a particle whose life is over, since update erases it right after.
void ParticleSystem::advance(Particle& p, float dt) const {
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) return;
    if (definition_->mode == ParticleDefinition::Mode::Gravity) {
        // Radial acceleration pushes away from the source, tangential turns around it.
        const float distance = std::hypot(p.offset.x, p.offset.y);
        // Exactly at the origin there is no outward direction, and dividing by the distance would
        // fail, so both accelerations drop out and only gravity acts.
        const Vec2 away = distance > 0 ? p.offset * (1.0f / distance) : Vec2();
        const Vec2 around(-away.y, away.x);
        const Vec2 gravity(definition_->gravityX, definition_->gravityY);
        // Velocity changes before position, so the new speed already counts in this step.
        p.velocity += (away * p.radialAccel + around * p.tangentialAccel + gravity) * dt;
        p.offset += p.velocity * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius = std::max(p.radius + p.radiusPerSecond * dt, 0.0f);
        p.offset = p.birthOffset + direction(p.angle) * p.radius;
    }
    // The emitter's byte conversion does not clamp, so channels must stay within 0..1 here.
    p.color.r = clamp01(p.color.r + p.colorPerSecond.r * dt);
    p.color.g = clamp01(p.color.g + p.colorPerSecond.g * dt);
    p.color.b = clamp01(p.color.b + p.colorPerSecond.b * dt);
    p.color.a = clamp01(p.color.a + p.colorPerSecond.a * dt);
    p.size = std::max(p.size + p.sizePerSecond * dt, 0.0f);
    p.spin += p.spinPerSecond * dt;
}

}  // namespace pf
