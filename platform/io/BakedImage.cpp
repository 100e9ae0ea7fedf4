#include "platform/io/BakedImage.h"

#if defined(PF_NO_BAKED_IMAGES)

// The web page's build: it packages the PNGs only.
namespace pf {

bool bakedImagesSupported() {
    return false;
}

std::vector<std::uint8_t> bakeImage(const Image&, std::span<const std::uint8_t>) {
    return {};
}

std::optional<Image> unbakeImage(std::span<const std::uint8_t>, std::span<const std::uint8_t>,
                                 std::string* why) {
    if (why) *why = "baked images are not read in this build";
    return std::nullopt;
}

}  // namespace pf

#else

#include <lz4.h>
#include <lz4hc.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace pf {
namespace {

// The header: nine little-endian 32-bit words, then the LZ4 block. The block's own CRC-32
// catches a damaged file, which LZ4 alone might decompress into other pixels.
constexpr std::array<std::uint8_t, 4> kMagic{'P', 'X', 'B', 'K'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kPremultipliedRgba8 = 1;  // rows top to bottom, no padding
enum Word : std::size_t {
    kMagicWord,
    kVersionWord,
    kWidthWord,
    kHeightWord,
    kFormatWord,
    kPngBytesWord,
    kPngCrcWord,
    kPayloadBytesWord,
    kPayloadCrcWord,
    kWords
};
constexpr std::size_t kHeaderBytes = kWords * 4;
// The PNG decoder's own bounds: nothing it refuses can have been baked.
constexpr std::uint32_t kMostSide = 8192;
constexpr std::uint64_t kMostPixels = 4096u * 4096u;

void putWord(std::vector<std::uint8_t>& out, std::size_t word, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        out[word * 4 + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint32_t word(std::span<const std::uint8_t> bytes, std::size_t index) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= std::uint32_t{bytes[index * 4 + i]} << (8 * i);
    }
    return value;
}

bool fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

std::uint32_t crcOf(std::span<const std::uint8_t> bytes) {
    uLong crc = crc32_z(0, nullptr, 0);
    crc = crc32_z(crc, bytes.data(), bytes.size());
    return static_cast<std::uint32_t>(crc);
}

// Whether the header can be believed and belongs to `png`; then width and height are set.
bool headerFits(std::span<const std::uint8_t> baked, std::span<const std::uint8_t> png, int& width,
                int& height, std::string* why) {
    if (baked.size() < kHeaderBytes) return fail(why, "shorter than its header");
    if (!std::equal(kMagic.begin(), kMagic.end(), baked.begin())) {
        return fail(why, "not a baked image");
    }
    if (word(baked, kVersionWord) != kVersion) return fail(why, "of another version");
    if (word(baked, kFormatWord) != kPremultipliedRgba8) return fail(why, "of another format");
    const std::uint32_t w = word(baked, kWidthWord), h = word(baked, kHeightWord);
    if (w == 0 || h == 0 || w > kMostSide || h > kMostSide || std::uint64_t{w} * h > kMostPixels) {
        return fail(why, "of an impossible size");
    }
    if (word(baked, kPayloadBytesWord) != baked.size() - kHeaderBytes) {
        return fail(why, "cut short or too long");
    }
    if (word(baked, kPngBytesWord) != png.size() || word(baked, kPngCrcWord) != crcOf(png)) {
        return fail(why, "baked from another version of the PNG");
    }
    if (word(baked, kPayloadCrcWord) != crcOf(baked.subspan(kHeaderBytes))) {
        return fail(why, "damaged (its pixels' checksum does not match)");
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

bool bakedImagesSupported() {
    return true;
}

std::vector<std::uint8_t> bakeImage(const Image& premultiplied, std::span<const std::uint8_t> png) {
    if (premultiplied.empty() || premultiplied.rgba.size() > std::size_t{LZ4_MAX_INPUT_SIZE} ||
        png.size() > std::numeric_limits<std::uint32_t>::max()) {
        return {};
    }
    const int rawBytes = static_cast<int>(premultiplied.rgba.size());
    std::vector<std::uint8_t> out(kHeaderBytes +
                                  static_cast<std::size_t>(LZ4_compressBound(rawBytes)));
    const int packed = LZ4_compress_HC(reinterpret_cast<const char*>(premultiplied.rgba.data()),
                                       reinterpret_cast<char*>(out.data() + kHeaderBytes), rawBytes,
                                       LZ4_compressBound(rawBytes), LZ4HC_CLEVEL_DEFAULT);
    if (packed <= 0) return {};
    out.resize(kHeaderBytes + static_cast<std::size_t>(packed));
    std::memcpy(out.data(), kMagic.data(), kMagic.size());
    putWord(out, kVersionWord, kVersion);
    putWord(out, kWidthWord, static_cast<std::uint32_t>(premultiplied.width));
    putWord(out, kHeightWord, static_cast<std::uint32_t>(premultiplied.height));
    putWord(out, kFormatWord, kPremultipliedRgba8);
    putWord(out, kPngBytesWord, static_cast<std::uint32_t>(png.size()));
    putWord(out, kPngCrcWord, crcOf(png));
    putWord(out, kPayloadBytesWord, static_cast<std::uint32_t>(packed));
    putWord(out, kPayloadCrcWord, crcOf(std::span(out).subspan(kHeaderBytes)));
    return out;
}

std::optional<Image> unbakeImage(std::span<const std::uint8_t> baked,
                                 std::span<const std::uint8_t> png, std::string* why) {
    Image image;
    if (!headerFits(baked, png, image.width, image.height, why)) return std::nullopt;
    const std::size_t rawBytes = Image::byteCount(image.width, image.height);
    if (baked.size() - kHeaderBytes > std::size_t{LZ4_MAX_INPUT_SIZE}) {
        fail(why, "too large");
        return std::nullopt;
    }
    image.rgba.resize(rawBytes);
    const int unpacked = LZ4_decompress_safe(
        reinterpret_cast<const char*>(baked.data() + kHeaderBytes),
        reinterpret_cast<char*>(image.rgba.data()), static_cast<int>(baked.size() - kHeaderBytes),
        static_cast<int>(rawBytes));
    if (unpacked < 0 || static_cast<std::size_t>(unpacked) != rawBytes) {
        fail(why, "its pixels do not decompress to its size");
        return std::nullopt;
    }
    return image;
}

}  // namespace pf

#endif
