#include "platform/render/ImageFile.h"

#include <utility>

#include "platform/io/FileSystem.h"
#include "platform/io/Log.h"
#include "platform/io/Png.h"
#include "platform/render/Texture.h"

namespace pf {

ImageFile readImageFile(const FileSystem& files, const std::string& name) {
    ImageFile result;
    result.name = name;
    if (!files.exists(name)) return result;
    result.status = ImageFile::Status::Broken;
    bool tooLarge = false;
    const auto bytes = files.readUpTo(name, kMostFileBytes, &tooLarge);
    if (!bytes) {
        result.error = tooLarge ? "larger than " + std::to_string(kMostFileBytes) + " bytes"
                                : "the file cannot be read";
        return result;
    }
    auto image = decodePng(*bytes, &result.error);
    if (!image) return result;
    if (image->empty()) {
        result.error = "empty image";
        return result;
    }
    result.status = ImageFile::Status::Decoded;
    result.image = std::move(*image);
    Texture::premultiply(result.image);
    result.outline = Outline::of(result.image);
    return result;
}

void logImageFailure(const ImageFile& file) {
    if (file.status == ImageFile::Status::NotFound) {
        logTagged(LogLevel::Warning, "texture", "cannot load '%s': not found on the search path",
                  file.name.c_str());
    } else if (file.status == ImageFile::Status::Broken) {
        logTagged(LogLevel::Warning, "texture", "cannot load '%s': %s", file.name.c_str(),
                  file.error.c_str());
    }
}

}  // namespace pf
