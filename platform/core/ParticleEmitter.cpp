#include "platform/core/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/core/Director.h"
#include "platform/io/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleDefinitionCache.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextureCache.h"

namespace pf {

namespace {

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

}  // namespace

struct ParticleEmitter::Impl {
    std::string file;
    std::optional<ParticleSystem> system;
    std::shared_ptr<Texture> texture;
    BlendFunc blend;
    float reach = 0;  // of the definition, in the emitter's own units
};

ParticleEmitter::ParticleEmitter() : impl_(std::make_unique<Impl>()) {}

ParticleEmitter::~ParticleEmitter() = default;

std::unique_ptr<ParticleEmitter> ParticleEmitter::create(const std::string& file) {
    auto emitter = std::make_unique<ParticleEmitter>();
    Impl& impl = *emitter->impl_;
    impl.file = file;
    if (!hasDirector()) {
        logTagged(LogLevel::Warning, "particles", "%s: no director to load it through",
                  file.c_str());
        return emitter;
    }
    const ParticleDefinitionLoad load = loadParticleDefinition(director().files(), file);
    if (!load.definition) {
        logTagged(LogLevel::Warning, "particles", "%s: %s", file.c_str(), load.problem.c_str());
        return emitter;
    }
    impl.system.emplace(load.definition, ParticleRandom::seedFor(file),
                        director().particleBudget());
    impl.texture = director().textureCache().load(load.definition->texture);
    impl.blend = load.definition->drawBlend();
    impl.reach = load.definition->reach();
    return emitter;
}

bool ParticleEmitter::isValid() const {
    return impl_->system.has_value();
}

bool ParticleEmitter::isActive() const {
    return impl_->system.has_value() && impl_->system->isEmitting();
}

bool ParticleEmitter::isFinished() const {
    return !impl_->system.has_value() || impl_->system->isFinished();
}

size_t ParticleEmitter::particleCount() const {
    return impl_->system ? impl_->system->particles().size() : 0;
}

void ParticleEmitter::stopEmitting() {
    if (impl_->system) impl_->system->stopEmitting();
}

void ParticleEmitter::resetSystem() {
    if (!impl_->system) return;
    impl_->system->restart();
    drawingChanged();
    if (isRunning()) scheduleUpdate();
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    if (!isFinished()) scheduleUpdate();
}

// The source is where particles are born, in the parent's space; the emitter's own scale
// and rotation stretch how far they go (the sum of the squared factors bounds the stretch).
bool ParticleEmitter::birthsCanBeSeen() const {
    if (!hasDirector()) return true;
    const Affine toWorld = nodeToWorldTransform();
    const Vec2 source =
        parent() != nullptr ? parent()->nodeToWorldTransform().apply(position()) : position();
    const float stretch = std::sqrt(toWorld.a * toWorld.a + toWorld.b * toWorld.b +
                                    toWorld.c * toWorld.c + toWorld.d * toWorld.d);
    const float reach = impl_->reach * stretch;
    const Vec2 origin = director().visibleOrigin();
    const Size visible = director().visibleSize();
    const float outsideX =
        std::max({origin.x - source.x, source.x - (origin.x + visible.width), 0.0f});
    const float outsideY =
        std::max({origin.y - source.y, source.y - (origin.y + visible.height), 0.0f});
    return outsideX <= reach && outsideY <= reach;
}

// Live particles move every frame, and the last to die leaves the picture.
void ParticleEmitter::update(float dt) {
    if (impl_->system) {
        const bool hadParticles = !impl_->system->particles().empty();
        impl_->system->update(dt, position(), birthsCanBeSeen());
        if (hadParticles || !impl_->system->particles().empty()) drawingChanged();
    }
    // Done for good: no particles, no more work each frame.
    if (isFinished()) unscheduleUpdate();
}

// Particles live in the parent's space (they stay where they were born when the emitter
// moves) but take the emitter's own scale and rotation.
void ParticleEmitter::draw(DrawList& out, const Affine& nodeToWorld) {
    if (!impl_->system || !impl_->texture || impl_->system->particles().empty()) return;
    const Affine toParent = nodeToParentTransform();
    if (toParent.a * toParent.d - toParent.b * toParent.c == 0) return;  // scaled to nothing
    const Affine parentToWorld = nodeToWorld * toParent.inverse();
    const Affine linear{nodeToWorld.a, nodeToWorld.b, nodeToWorld.c, nodeToWorld.d, 0, 0};
    const float opacity = static_cast<float>(this->opacity()) / 255.0f;
    const Color4B tint = color();
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

    for (const Particle& p : impl_->system->particles()) {
        const Vec2 at = parentToWorld.apply(p.origin);
        const float alpha = p.color.a * opacity;
        const std::uint8_t r = toByte(p.color.r * alpha * static_cast<float>(tint.r) / 255.0f);
        const std::uint8_t g = toByte(p.color.g * alpha * static_cast<float>(tint.g) / 255.0f);
        const std::uint8_t b = toByte(p.color.b * alpha * static_cast<float>(tint.b) / 255.0f);
        const std::uint8_t a = toByte(alpha);
        // Spin is clockwise, as node rotation is.
        const float half = p.size * 0.5f;
        const float cs = std::cos(p.spin * kRadiansPerDegree) * half;
        const float sn = std::sin(p.spin * kRadiansPerDegree) * half;
        auto corner = [&](float x, float y, float u, float v) {
            const Vec2 local(p.offset.x + x * cs + y * sn, p.offset.y - x * sn + y * cs);
            const Vec2 w = at + linear.apply(local);
            return Vertex{w.x, w.y, u, v, r, g, b, a};
        };
        const Vertex quad[4] = {corner(-1, -1, 0, 1), corner(1, -1, 1, 1), corner(1, 1, 1, 0),
                                corner(-1, 1, 0, 0)};
        out.addQuad(impl_->texture, impl_->blend, quad);
    }
}

}  // namespace pf
