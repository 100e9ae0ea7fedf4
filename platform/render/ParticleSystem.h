#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/render/ParticleDefinition.h"
#include "platform/render/ParticleRandom.h"

namespace pf {

// One live particle. `origin` is where the source was when it was born, in the emitter's
// parent's space; `offset` is where it is now relative to that origin, in the emitter's own
// units (scaled and turned by the emitter when drawn).
struct Particle {
    Vec2 origin;
    Vec2 offset;
    float timeToLive = 0;
    ParticleColor color, colorPerSecond;
    float size = 0, sizePerSecond = 0;
    float spin = 0, spinPerSecond = 0;
    // gravity mode
    Vec2 velocity;
    float radialAccel = 0, tangentialAccel = 0;
    // radial mode: polar position around `birthOffset`
    Vec2 birthOffset;
    float angle = 0, degreesPerSecond = 0;
    float radius = 0, radiusPerSecond = 0;
};

class ParticleBudget;

// The simulation of one emitter, without drawing or scene graph.
//
// A step of dt: while emitting, particles are born at `rate` per second (fractions carry
// over to the next step), never more than maxParticles alive at once, nor while the shared
// budget (when given) is spent; emission stops once `duration` seconds of steps have run
// (-1: never). Then every particle, new ones included, ages by dt and moves; those whose
// life has run out are gone, and their share of the budget goes back. A finished system
// keeps no particle storage.
//
// Births that no one could see (the source is too far outside the visible area for any
// particle born there to reach it) are not kept: the random numbers and the rate run on as
// if they were, so the particles born once the source is back in sight are those it would
// have had, while an emitter waiting out of sight holds nothing and costs next to nothing.
class ParticleSystem {
  public:
    ParticleSystem(std::shared_ptr<const ParticleDefinition> definition, std::uint64_t seed,
                   std::shared_ptr<ParticleBudget> budget = nullptr);
    ~ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    void update(float dt, Vec2 source, bool birthsSeen = true);
    void stopEmitting() { emitting_ = false; }
    // Emits again from the start; particles alive stay.
    void restart();

    bool isEmitting() const { return emitting_; }
    bool isFinished() const { return !emitting_ && particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    const ParticleDefinition& definition() const { return *definition_; }

  private:
    void emit(float dt, Vec2 source, bool birthsSeen);
    bool mayBeBorn(bool birthSeen);
    void reserveStorage();
    Particle spawn(Vec2 source);
    void advance(Particle& p, float dt) const;
    float vary(float base, float variance) { return base + variance * random_.symmetric(); }
    ParticleColor varyColor(const ParticleColor& base, const ParticleColor& variance);

    std::shared_ptr<const ParticleDefinition> definition_;
    ParticleRandom random_;
    std::shared_ptr<ParticleBudget> budget_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    float elapsed_ = 0;
    float emitCredit_ = 0;  // particles owed by the rate, carried between steps
};

}  // namespace pf
