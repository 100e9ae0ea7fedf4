#include "platform/io/Png.h"

#include <spng.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/io/FileSystem.h"
#include "platform/io/Log.h"

namespace pf {
namespace {

// Far beyond any asset (the largest is a 768 x 1024 background), small enough that a header
// cannot ask for more than 64 MiB of pixels.
constexpr std::uint32_t maxSide = 8192;
constexpr std::uint64_t maxPixels = 4096u * 4096u;
constexpr std::size_t maxChunkBytes = 64u << 20;
// Deflate never expands data more than about 1032 times: a file cannot hold an image whose
// rows need more bytes than that (the slack covers the smallest streams' fixed costs).
constexpr std::uint64_t maxInflation = 1032;
constexpr std::uint64_t inflationSlack = 1024;

int channels(std::uint8_t colourType) {
    switch (colourType) {
        case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA:
            return 2;
        case SPNG_COLOR_TYPE_TRUECOLOR:
            return 3;
        case SPNG_COLOR_TYPE_TRUECOLOR_ALPHA:
            return 4;
        default:
            return 1;  // grey, palette
    }
}

// Why the header's size cannot be believed ("" when it can), judged before any pixel
// memory is allocated: a file of a few bytes that claims a huge image costs nothing.
std::string implausibleSize(const spng_ihdr& h, std::size_t fileBytes) {
    const std::string size = std::to_string(h.width) + " x " + std::to_string(h.height);
    if (h.width > maxSide || h.height > maxSide) {
        return "the header claims " + size + " pixels, more than " + std::to_string(maxSide) +
               " on a side";
    }
    if (std::uint64_t{h.width} * h.height > maxPixels) {
        return "the header claims " + size + " pixels, more than " + std::to_string(maxPixels);
    }
    const std::uint64_t rowBytes =
        1 + (std::uint64_t{h.width} * channels(h.color_type) * h.bit_depth + 7) / 8;
    if (rowBytes * h.height > fileBytes * maxInflation + inflationSlack) {
        return "the header claims " + size + " pixels, more than " + std::to_string(fileBytes) +
               " bytes of file can hold";
    }
    return {};
}

struct ContextDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

Context openDecoder(std::span<const std::uint8_t> bytes, std::string* error) {
    Context ctx(spng_ctx_new(0));
    if (!ctx) {
        fail(error, "out of memory");
        return nullptr;
    }
    spng_set_chunk_limits(ctx.get(), maxChunkBytes, maxChunkBytes);
    if (const int rc = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size())) {
        fail(error, spng_strerror(rc));
        return nullptr;
    }
    return ctx;
}

}  // namespace

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        fail(error, "no data");
        return std::nullopt;
    }
    Context ctx = openDecoder(bytes, error);
    if (!ctx) return std::nullopt;
    spng_ihdr ihdr{};
    std::size_t size = 0;
    int rc = spng_get_ihdr(ctx.get(), &ihdr);
    if (rc == 0) {
        if (std::string why = implausibleSize(ihdr, bytes.size()); !why.empty()) {
            fail(error, std::move(why));
            return std::nullopt;
        }
        rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size);
    }
    Image image;
    if (rc == 0) {
        image.rgba.resize(size);
        rc =
            spng_decode_image(ctx.get(), image.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    }
    // Reading on to the end checks the last checksum and that the file was not cut short,
    // which the pixels alone may not show.
    if (rc == 0) rc = spng_decode_chunks(ctx.get());
    if (rc != 0) {
        fail(error, spng_strerror(rc));
        return std::nullopt;
    }
    image.width = static_cast<int>(ihdr.width);
    image.height = static_cast<int>(ihdr.height);
    return image;
}

bool readPngSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    if (bytes.empty()) return false;
    Context ctx = openDecoder(bytes, nullptr);
    spng_ihdr ihdr{};
    if (!ctx || spng_get_ihdr(ctx.get(), &ihdr) != 0) return false;
    width = static_cast<int>(ihdr.width);
    height = static_cast<int>(ihdr.height);
    return true;
}

std::optional<Image> loadPng(const FileSystem& files, const std::string& name) {
    const auto bytes = files.tryReadBytes(name);
    if (!bytes) {
        logTagged(LogLevel::Warning, "png", "cannot read '%s': not found on the search path",
                  name.c_str());
        return std::nullopt;
    }
    std::string error;
    auto image = decodePng(*bytes, &error);
    if (!image) {
        logTagged(LogLevel::Warning, "png", "cannot decode '%s': %s", name.c_str(), error.c_str());
    }
    return image;
}

std::vector<std::uint8_t> encodePngRgb(const Image& image, PngCompression compression) {
    if (image.empty()) return {};
    std::vector<std::uint8_t> rgb(image.rgba.size() / 4 * 3);
    for (std::size_t from = 0, to = 0; from < image.rgba.size(); from += 4, to += 3) {
        rgb[to] = image.rgba[from];
        rgb[to + 1] = image.rgba[from + 1];
        rgb[to + 2] = image.rgba[from + 2];
    }

    Context ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) return {};
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(image.width);
    ihdr.height = static_cast<std::uint32_t>(image.height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, compression.zlibLevel);
    spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_STRATEGY, compression.zlibStrategy);
    spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, compression.filterChoice);
    int rc = spng_set_ihdr(ctx.get(), &ihdr);
    if (rc == 0) {
        rc = spng_encode_image(ctx.get(), rgb.data(), rgb.size(), SPNG_FMT_PNG,
                               SPNG_ENCODE_FINALIZE);
    }
    if (rc != 0) return {};

    std::size_t length = 0;
    void* buffer = spng_get_png_buffer(ctx.get(), &length, &rc);
    if (!buffer) return {};
    const auto* begin = static_cast<const std::uint8_t*>(buffer);
    std::vector<std::uint8_t> png(begin, begin + length);
    std::free(buffer);  // the buffer now belongs to us, allocated with the default allocator
    return png;
}

}  // namespace pf
