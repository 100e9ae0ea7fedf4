#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/Image.h"

namespace desktop_test {

// What a PNG file's header says about it.
struct PngHeader {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = -1;  // 2 = RGB, 6 = RGBA
};

std::vector<std::uint8_t> readBytes(const std::string& path);
// Nullopt unless the file starts with the PNG signature and an IHDR chunk.
std::optional<PngHeader> readPngHeader(const std::string& path);
// The picture as RGBA8 (nullopt when it cannot be decoded).
std::optional<pf::Image> readPng(const std::string& path);
// A generated asset of this build, by name.
std::optional<pf::Image> readResource(const std::string& name);

}  // namespace desktop_test
