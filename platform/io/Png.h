#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/io/Image.h"

namespace pf {

class FileSystem;

// Any PNG (grey, palette, RGB, with or without alpha or tRNS, 8 or 16 bits) as RGBA8.
// On failure: nullopt, and *error (when given) says why. Logs nothing.
std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// Width and height from the header alone, without decoding the pixels.
bool readPngSize(std::span<const std::uint8_t> bytes, int& width, int& height);

// Finds, reads and decodes `name`; a missing or broken file logs one "png" line naming it.
std::optional<Image> loadPng(const FileSystem& files, const std::string& name);

// How hard the encoder works: zlib level 0..9, zlib strategy (Z_FILTERED, Z_RLE...), filter
// one of SPNG_FILTER_CHOICE_*. bench/bench_png.cpp measures the choices on a 768 x 1024
// photo; the default keeps its encode inside a couple of frames.
struct PngCompression {
    int zlibLevel = 1;
    int zlibStrategy = 1;   // Z_FILTERED
    int filterChoice = 32;  // SPNG_FILTER_CHOICE_UP
};

// An RGB PNG (colour type 2, no alpha channel: the alpha bytes are dropped). The same image
// gives the same bytes every time. Empty for an empty image.
std::vector<std::uint8_t> encodePngRgb(const Image& image, PngCompression compression = {});

// Writes encodePngRgb(image) to `path` through a temporary file in the same folder that is
// renamed over `path` at the end, so a failed or interrupted save leaves either the old file
// or the new one, never a half-written one. On failure: the temporary file is removed,
// one "png" line is logged, *error says why and the result is false.
bool savePngRgb(const Image& image, const std::string& path, std::string* error = nullptr);

}  // namespace pf
