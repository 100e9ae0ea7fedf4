#include "platform/render/ParticleDefinitionCache.h"

#include <unordered_map>

#include "platform/io/FileSystem.h"
#include "platform/io/Plist.h"

namespace pf {

namespace {

ParticleDefinitionLoad parseFile(const FileSystem& files, const std::string& path) {
    ParticleDefinitionLoad load;
    const auto bytes = files.tryReadBytes(path);
    if (!bytes) {
        load.problem = "cannot be read";
        return load;
    }
    const std::optional<PlistValue> plist = parsePlist(*bytes, &load.problem);
    if (!plist) return load;
    if (auto definition = readParticleDefinition(*plist, load.problem)) {
        load.definition = std::make_shared<const ParticleDefinition>(std::move(*definition));
    }
    return load;
}

}  // namespace

ParticleDefinitionLoad loadParticleDefinition(const FileSystem& files, const std::string& file) {
    static std::unordered_map<std::string, ParticleDefinitionLoad> cache;
    const std::string path = files.fullPath(file);
    if (path.empty()) return {nullptr, "not found on the search path"};
    auto found = cache.find(path);
    if (found == cache.end()) found = cache.emplace(path, parseFile(files, path)).first;
    return found->second;
}

}  // namespace pf
