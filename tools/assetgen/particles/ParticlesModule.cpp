// Writes every particle definition and the particle images they name.
#include "common/Registry.h"
#include "particles/Definitions.h"
#include "particles/PlistWriter.h"
#include "particles/Textures.h"

namespace assetgen::particles {
namespace {

void writeParticles(const Output& out) {
    writeTextures(out);
    for (const ParticleDef& def : allDefinitions()) out.writeText(def.file, toPlist(def));
}

AssetModule reg("particles", writeParticles);

}  // namespace
}  // namespace assetgen::particles
