// libFuzzer target: the PNG reader on any bytes. It must return an image or a reason, never
// crash, read out of bounds or ask for more memory than the header checks allow.
//
// Every chunk's checksum is made right before decoding: mutated bytes would otherwise stop
// at the first checksum, and the header checks and the decoder behind them would see only
// the seeds' own sizes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/io/Png.h"

namespace {

std::uint32_t crc32(const std::uint8_t* data, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

// Chunks follow the 8-byte signature: length, type, data, checksum over type and data.
void fixChecksums(std::vector<std::uint8_t>& png) {
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::size_t length = bigEndian(&png[at]);
        if (length > png.size() - at - 12) break;
        const std::uint32_t crc = crc32(&png[at + 4], length + 4);
        for (int i = 0; i < 4; ++i) {
            png[at + 8 + length + std::size_t(i)] = std::uint8_t(crc >> (24 - 8 * i));
        }
        at += length + 12;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> png(data, data + size);
    fixChecksums(png);
    std::string error;
    const auto image = pf::decodePng(png, &error);
    if (image && image->rgba.size() != pf::Image::byteCount(image->width, image->height)) {
        __builtin_trap();  // an image whose bytes do not match its size
    }
    if (!image && error.empty()) __builtin_trap();  // a failure must say why
    int width = 0;
    int height = 0;
    pf::readPngSize(png, width, height);
    return 0;
}
