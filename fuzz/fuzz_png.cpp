// libFuzzer target: the PNG reader on any bytes. It must return an image or a reason, never
// crash, read out of bounds or ask for more memory than the header checks allow.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/io/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    const auto image = pf::decodePng(bytes, &error);
    if (image && image->rgba.size() != pf::Image::byteCount(image->width, image->height)) {
        __builtin_trap();  // an image whose bytes do not match its size
    }
    if (!image && error.empty()) __builtin_trap();  // a failure must say why
    int width = 0;
    int height = 0;
    pf::readPngSize(bytes, width, height);
    return 0;
}
