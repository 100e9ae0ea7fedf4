#include "platform/render/TextureCache.h"

#include "platform/io/FileSystem.h"
#include "platform/io/Log.h"
#include "platform/io/Png.h"

namespace pf {

// Failures are not remembered: every sprite asking for a missing file logs its own line,
// so a log names each place that wanted it.
std::shared_ptr<Texture> TextureCache::load(const std::string& file) {
    if (auto found = textures_.find(file); found != textures_.end()) return found->second;
    const auto bytes = files_.tryReadBytes(file);
    if (!bytes) {
        logTagged(LogLevel::Warning, "texture", "cannot load '%s': not found on the search path",
                  file.c_str());
        return nullptr;
    }
    std::string error;
    const auto image = decodePng(*bytes, &error);
    if (!image || image->empty()) {
        logTagged(LogLevel::Warning, "texture", "cannot load '%s': %s", file.c_str(),
                  image ? "empty image" : error.c_str());
        return nullptr;
    }
    auto texture = Texture::fromImage(*image, file);
    textures_.emplace(file, texture);
    return texture;
}

void TextureCache::removeAll() {
    textures_.clear();
}

}  // namespace pf
