#include "app/ParticleTextures.h"

#include <algorithm>

#include "platform/core/Director.h"
#include "platform/render/ParticleDefinitionCache.h"

namespace game {

std::vector<std::string> particleTextures(const std::vector<std::string>& definitions) {
    std::vector<std::string> textures;
    for (const std::string& file : definitions) {
        const pf::ParticleDefinitionLoad load =
            pf::loadParticleDefinition(pf::director().files(), file);
        if (!load.definition || load.definition->texture.empty()) continue;
        const std::string& texture = load.definition->texture;
        if (std::find(textures.begin(), textures.end(), texture) == textures.end()) {
            textures.push_back(texture);
        }
    }
    return textures;
}

}  // namespace game
