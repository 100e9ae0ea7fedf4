#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/io/Image.h"
#include "platform/render/Outline.h"

namespace pf {

class FileSystem;

// An image file read and decoded, or why it could not be. Reading and decoding log nothing,
// so that a worker thread may do it; the frame thread logs the failure when a sprite asks
// for the file.
struct ImageFile {
    enum class Status { Decoded, NotFound, Broken };

    std::string name;
    Status status = Status::NotFound;
    Image image;        // premultiplied alpha, ready for a texture; set when decoded
    Outline outline;    // of the image, found with it
    std::string error;  // why a broken file could not be decoded
    // Why the baked image beside the PNG was passed over for the PNG ("" when it served or
    // there is none): a fault of the build, logged once by the frame thread.
    std::string bakedError;
};

// Finds, reads, decodes and premultiplies `name`, and finds its outline. The baked image
// beside the PNG (BakedImage.h), when there is a sound one, gives the pixels in place of
// the decoder. Reads `files` and nothing else shared, so it may run on any thread as long
// as nobody changes `files` meanwhile.
ImageFile readImageFile(const FileSystem& files, const std::string& name);

// The PNG's pixels as a texture wants them (premultiplied): what every image file shows and
// what the build bakes. On failure nullopt and *error says why.
std::optional<Image> decodeForTexture(std::span<const std::uint8_t> png, std::string* error);

// The "texture" lines for a file: one when its baked image was passed over, one when it did
// not decode. Nothing for a file that decoded from a sound baked image or its PNG.
void logImageFailure(const ImageFile& file);

}  // namespace pf
