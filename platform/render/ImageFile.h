#pragma once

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
};

// Finds, reads, decodes and premultiplies `name`, and finds its outline. Reads `files` and nothing
// else shared, so it may run on any thread as long as nobody changes `files` meanwhile.
ImageFile readImageFile(const FileSystem& files, const std::string& name);

// The one "texture" line for a file that did not decode.
void logImageFailure(const ImageFile& file);

}  // namespace pf
