#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/io/Image.h"

namespace pf {

// An image baked at build time: the pixels the game's PNG decoder gives for one file, with
// alpha premultiplied as textures want it, compressed with LZ4. Loading one is a read and a
// memory-speed decompression where the PNG costs an inflate, an unfilter and a premultiply.
// It lives beside its PNG ("a.png" and "a.png.baked") and names the PNG's size and CRC-32,
// so a PNG changed after baking is decoded, never shown stale. docs/baked-images.md has the
// layout.
inline constexpr const char* kBakedImageSuffix = ".baked";

// The baked form of `premultiplied`, the decoded pixels of the PNG file `png`.
std::vector<std::uint8_t> bakeImage(const Image& premultiplied, std::span<const std::uint8_t> png);

// The premultiplied pixels of `baked` when it is a sound baked image of exactly the PNG
// bytes `png`; otherwise nullopt and *why says what is wrong with it. Logs nothing.
std::optional<Image> unbakeImage(std::span<const std::uint8_t> baked,
                                 std::span<const std::uint8_t> png, std::string* why);

// False in builds without the decompressor (the web page, which packages PNGs only):
// there bakeImage gives nothing and unbakeImage always declines.
bool bakedImagesSupported();

}  // namespace pf
