/*
 * Reads whole files into memory and takes from them either the PNG header fields or the decoded
 * picture. The header is read without decoding, so it tells the depth and colour type stored in
 * the file.
 */
#include "PngFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/io/Png.h"

namespace desktop_test {

namespace {

// The highest byte comes first: 0, 0, 4, 0 gives 1024.
int bigEndian32(const std::uint8_t* p) {
    return static_cast<int>((std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                            (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]));
}

}  // namespace

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height, depth, type.
std::optional<PngHeader> readPngHeader(const std::string& path) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const std::vector<std::uint8_t> b = readBytes(path);
    // 33 bytes are the signature and a complete IHDR chunk (8 + 4 + 4 + 13 + 4). The size is
    // tested first, so the reads below stay inside the data.
    if (b.size() < 33 || std::memcmp(b.data(), kSignature, 8) != 0 ||
        std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return PngHeader{bigEndian32(b.data() + 16), bigEndian32(b.data() + 20), b[24], b[25]};
}

std::optional<pf::Image> readPng(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readBytes(path);
    if (bytes.empty()) return std::nullopt;
    return pf::decodePng(bytes);
}

std::optional<pf::Image> readResource(const std::string& name) {
    return readPng(std::string(MAKEOVER_RESOURCE_DIR) + "/" + name);
}

}  // namespace desktop_test
