#pragma once

#include <string>
#include <vector>

namespace game {

// The textures the particle definition files `definitions` name, in their order, each once,
// read from the definitions themselves (so that no list of a screen's images has to repeat
// them). A definition that cannot be read adds nothing; its emitter says why when it starts.
std::vector<std::string> particleTextures(const std::vector<std::string>& definitions);

}  // namespace game
