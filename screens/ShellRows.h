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

// The node of `placed`, named `name`, where the placement rests.
NodeRow restingRow(pf::Sprite*& slot, const Placement& placed, const char* name);
// The same node starting at `from`, from where it moves to its resting place.
NodeRow startingRow(pf::Sprite*& slot, const Placement& placed, DesignPoint from, const char* name);
// A full-screen background: at the centre of the visible area `visible`.
NodeRow backgroundRow(pf::Sprite*& slot, const Placement& placed, pf::Size visible);

// The background particles of `placed` (a particle definition), added to `layer` at the
// placement's z; scaled by (sx, sy) when `scaled`.
pf::ParticleEmitter* addParticles(pf::Node& layer, const Placement& placed, float sx, float sy,
                                  bool scaled);

// The images of `rows` and the textures of the particle definitions `particles`, each once.
std::vector<std::string> imagesWith(const NodeTable& rows,
                                    const std::vector<std::string>& particles);

}  // namespace game::shell
