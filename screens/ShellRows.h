#pragma once

// The shell screens' node-table rows, made from their placements (screens/ShellPlacement.h).

#include <memory>
#include <string>
#include <vector>

#include "app/Placement.h"
#include "platform/core/Size.h"
#include "scenes/common/NodeTable.h"

namespace pf {
class Node;
class ParticleEmitter;
}  // namespace pf

namespace game::shell {

// A full-screen background: at the centre of the visible area `visible`.
NodeRow backgroundRow(pf::Sprite*& slot, const Placement& placed, pf::Size visible);

// Builds `rows`, whose first is the screen's background, with the particles of `particles`
// just over the background and under the rest, at the particles' z, scaled by (sx, sy) when
// `scaled`; returns the emitter.
pf::ParticleEmitter* buildOverParticles(pf::Node& layer, float sx, float sy, const NodeTable& rows,
                                        const Placement& particles, bool scaled);

// The images of `rows` and the textures of the particle definitions `particles`, each once.
std::vector<std::string> imagesWith(const NodeTable& rows,
                                    const std::vector<std::string>& particles);

}  // namespace game::shell
