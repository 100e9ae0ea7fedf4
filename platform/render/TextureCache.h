#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace pf {

class FileSystem;

// Loads each image file once. A file that is missing or not a PNG gives null and one
// "texture" log line naming it (the sprite showing it is then empty). removeAll() empties
// the cache: textures in use stay with their sprites, later loads read the files again.
class TextureCache {
  public:
    explicit TextureCache(const FileSystem& files) : files_(files) {}

    std::shared_ptr<Texture> load(const std::string& file);
    void removeAll();
    size_t size() const { return textures_.size(); }

  private:
    const FileSystem& files_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace pf
