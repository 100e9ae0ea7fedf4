#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/render/BlendFunc.h"

namespace pf {

class Texture;

// A particle emitter defined by a property-list file (format: docs/particles.md). The
// emitter's position is the source; particles live in the emitter's parent space (they stay
// where they were born when the emitter moves) and are drawn as textured quads.
// Each emitter has its own random generator with a fixed seed: a session replays exactly.
// A malformed file logs one "particles" line naming the file and the problem; the emitter
// then emits nothing. A finished emitter holds no particles and costs nothing per frame;
// one whose source is parked far outside the visible area keeps none of the particles it
// would give birth to there (see ParticleSystem), so nothing changes from frame to frame.
// Which births are seen is judged against the window's visible area where they happen.
class ParticleEmitter : public Node {
  public:
    ParticleEmitter();
    ~ParticleEmitter() override;
    static std::unique_ptr<ParticleEmitter> create(const std::string& file);

    bool isValid() const;
    bool isActive() const;    // still emitting
    bool isFinished() const;  // stopped emitting and every particle is gone
    size_t particleCount() const;
    void stopEmitting();
    void resetSystem();

    void update(float dt) override;
    void draw(DrawList& out, const Affine& nodeToWorld) override;
    void onEnter() override;

  private:
    bool birthsCanBeSeen() const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pf
