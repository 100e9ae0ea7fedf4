#include "platform/render/ParticleDefinitionCache.h"

#include <string>
#include <unordered_map>

#include "platform/io/FileSystem.h"
#include "platform/io/Plist.h"

namespace pf {

namespace {

// A definition is a couple of kilobytes; one of a megabyte is not a definition, and its
// parse would hold up the frame that started the effect.
constexpr std::size_t kMostDefinitionBytes = 1u << 20;

}  // namespace

ParticleDefinitionLoad readParticleDefinitionFile(const FileSystem& files,
                                                  const std::string& file) {
    ParticleDefinitionLoad load;
    bool tooLarge = false;
    const auto bytes = files.readUpTo(file, kMostDefinitionBytes, &tooLarge);
    if (!bytes) {
        load.problem = tooLarge ? "larger than " + std::to_string(kMostDefinitionBytes) +
                                      " bytes, too large for a particle definition"
                                : "cannot be read";
        return load;
    }
    const std::optional<PlistValue> plist = parsePlist(*bytes, &load.problem);
    if (!plist) return load;
    if (auto definition = readParticleDefinition(*plist, load.problem)) {
        load.definition = std::make_shared<const ParticleDefinition>(std::move(*definition));
    }
    return load;
}

ParticleDefinitionLoad loadParticleDefinition(const FileSystem& files, const std::string& file) {
    static std::unordered_map<std::string, ParticleDefinitionLoad> cache;
    // Keyed by where the file was found, so that two search paths never share an entry.
    const std::string source = files.sourceOf(file);
    if (source.empty()) return {nullptr, "not found on the search path"};
    auto found = cache.find(source);
    if (found == cache.end()) {
        found = cache.emplace(source, readParticleDefinitionFile(files, file)).first;
    }
    return found->second;
}

}  // namespace pf
