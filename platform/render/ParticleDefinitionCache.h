#pragma once

#include <memory>
#include <string>

#include "platform/render/ParticleDefinition.h"

namespace pf {

class FileSystem;

struct ParticleDefinitionLoad {
    std::shared_ptr<const ParticleDefinition> definition;  // null when the file is unusable
    std::string problem;                                   // why, without the file name
};

// Reads and checks a definition file once per path: an effect started again and again
// (a burst on every tap) costs no file read or parse after the first. The cache lives as
// long as the process; the game's definition files do not change while it runs. A file
// that is nowhere on the search path is looked for again next time.
ParticleDefinitionLoad loadParticleDefinition(const FileSystem& files, const std::string& file);

// The definition file read from the search path and checked, every time (no cache): at most
// a megabyte is read, and a larger file is refused as too large.
ParticleDefinitionLoad readParticleDefinitionFile(const FileSystem& files, const std::string& file);

}  // namespace pf
