#include "screens/ShellRows.h"

#include "app/ParticleTextures.h"
#include "platform/core/Node.h"
#include "platform/core/ParticleEmitter.h"

namespace game::shell {
namespace {

pf::ParticleEmitter* addParticles(pf::Node& layer, const Placement& placed, float sx, float sy,
                                  bool scaled) {
    std::unique_ptr<pf::ParticleEmitter> emitter = pf::ParticleEmitter::create(placed.image);
    emitter->setPosition(placeAt(sx, sy, placed.at.x, placed.at.y));
    if (scaled) emitter->setScale(sx, sy);
    emitter->setName("particles");
    return layer.add(std::move(emitter), placed.z);
}

}  // namespace

NodeRow backgroundRow(pf::Sprite*& slot, const Placement& placed, pf::Size visible) {
    return NodeRow{slot, placed.image, visible.width / 2.0, visible.height / 2.0, placed.z}
        .atRaw()
        .named("bg");
}

pf::ParticleEmitter* buildOverParticles(pf::Node& layer, float sx, float sy, const NodeTable& rows,
                                        const Placement& particles, bool scaled) {
    buildNode(layer, sx, sy, rows.front());
    pf::ParticleEmitter* emitter = addParticles(layer, particles, sx, sy, scaled);
    for (std::size_t i = 1; i < rows.size(); ++i) buildNode(layer, sx, sy, rows[i]);
    return emitter;
}

std::vector<std::string> imagesWith(const NodeTable& rows,
                                    const std::vector<std::string>& particles) {
    std::vector<std::string> images = imagesOf(rows);
    addImages(images, particleTextures(particles));
    return images;
}

}  // namespace game::shell
