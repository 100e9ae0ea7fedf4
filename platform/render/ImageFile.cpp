#include "platform/render/ImageFile.h"

#include <utility>

#include "platform/io/BakedImage.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Log.h"
#include "platform/io/Png.h"
#include "platform/render/Texture.h"

namespace pf {
namespace {

// The baked pixels of `name` when the search path holds a sound baked image of `png` beside
// it (a folder or an archive). None there is no fault (the web page packages none); an
// unsound one is, and *why says what is wrong.
std::optional<Image> readBakedBeside(const FileSystem& files, const std::string& name,
                                     std::span<const std::uint8_t> png, std::string* why) {
    if (!bakedImagesSupported()) return std::nullopt;
    const auto baked = files.readUpTo(name + kBakedImageSuffix, kMostFileBytes);
    if (!baked) return std::nullopt;
    return unbakeImage(*baked, png, why);
}

}  // namespace

std::optional<Image> decodeForTexture(std::span<const std::uint8_t> png, std::string* error) {
    auto image = decodePng(png, error);
    if (!image) return std::nullopt;
    if (image->empty()) {
        if (error) *error = "empty image";
        return std::nullopt;
    }
    Texture::premultiply(*image);
    return image;
}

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
    auto image = readBakedBeside(files, name, *bytes, &result.bakedError);
    if (!image) image = decodeForTexture(*bytes, &result.error);
    if (!image) return result;
    result.status = ImageFile::Status::Decoded;
    result.image = std::move(*image);
    result.outline = Outline::of(result.image);
    return result;
}

void logImageFailure(const ImageFile& file) {
    if (!file.bakedError.empty()) {
        logTagged(LogLevel::Warning, "texture", "'%s%s' is %s: the PNG is decoded instead",
                  file.name.c_str(), kBakedImageSuffix, file.bakedError.c_str());
    }
    if (file.status == ImageFile::Status::NotFound) {
        logTagged(LogLevel::Warning, "texture", "cannot load '%s': not found on the search path",
                  file.name.c_str());
    } else if (file.status == ImageFile::Status::Broken) {
        logTagged(LogLevel::Warning, "texture", "cannot load '%s': %s", file.name.c_str(),
                  file.error.c_str());
    }
}

}  // namespace pf
