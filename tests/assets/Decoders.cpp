/*
 * Turns PNG, MP3, WAV and property-list files into plain structs that tests can inspect. Each
 * decoder takes one path, works alone and answers nullopt when it cannot give a result. PNG and
 * WAV data are loaded whole through readBytes and parsed from memory, while mpg123 and pugixml
 * open the path themselves.
 */
#include "assets/Decoders.h"

#include <mpg123.h>
#include <spng.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

namespace assets_test {
namespace {

// An empty file gives an empty vector, not nullopt, so decodeWav tests the size as well.
std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Little-endian: starting at the highest byte, each step shifts the earlier ones up, so bytes 44
// AC (hex) give 0xAC44 = 44100. There is no range check here.
std::uint32_t le(const std::vector<std::uint8_t>& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

}  // namespace

std::optional<Picture> decodePng(const std::string& path) {
    const auto bytes = readBytes(path);
    if (!bytes) return std::nullopt;
    spng_ctx* ctx = spng_ctx_new(0);
    std::optional<Picture> result;
    spng_ihdr ihdr{};
    size_t size = 0;
    // The order matters: buffer, header, then size, stopping at the first failure. spng reads from
    // bytes without copying, so the vector must outlive ctx.
    if (spng_set_png_buffer(ctx, bytes->data(), bytes->size()) == 0 &&
        spng_get_ihdr(ctx, &ihdr) == 0 &&
        spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size) == 0) {
        Picture p;
        p.width = static_cast<int>(ihdr.width);
        p.height = static_cast<int>(ihdr.height);
        p.rgba.resize(size);
        if (spng_decode_image(ctx, p.rgba.data(), size, SPNG_FMT_RGBA8, 0) == 0)
            result = std::move(p);
    }
    spng_ctx_free(ctx);
    return result;
}

std::optional<Sound> decodeMp3(const std::string& path) {
    mpg123_handle* h = mpg123_new(nullptr, nullptr);
    if (!h) return std::nullopt;
    std::optional<Sound> result;
    int encoding = 0;
    Sound s;
    if (mpg123_open(h, path.c_str()) == MPG123_OK &&
        mpg123_getformat(h, &s.rate, &s.channels, &encoding) == MPG123_OK &&
        encoding == MPG123_ENC_SIGNED_16) {
        std::vector<unsigned char> buffer(65536);
        size_t done = 0;
        int rc = MPG123_OK;
        // mpg123_read may hand over the last bytes together with MPG123_DONE, so a call with done
        // > 0 is still copied before the loop ends.
        while ((rc = mpg123_read(h, buffer.data(), buffer.size(), &done)) == MPG123_OK ||
               done > 0) {
            const size_t old = s.samples.size();
            // done counts bytes and a sample takes two: a full buffer of 65536 adds 32768 samples,
            // all channels together.
            s.samples.resize(old + done / 2);
            std::memcpy(s.samples.data() + old, buffer.data(), done / 2 * 2);
            if (rc != MPG123_OK) break;
        }
        if (rc == MPG123_DONE || rc == MPG123_OK) result = std::move(s);
    }
    mpg123_close(h);
    mpg123_delete(h);
    return result;
}

std::optional<Sound> decodeWav(const std::string& path) {
    const auto b = readBytes(path);
    if (!b || b->size() < 44 || std::memcmp(b->data(), "RIFF", 4) != 0 ||
        std::memcmp(b->data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    Sound s;
    size_t at = 12;
    int bits = 0;
    while (at + 8 <= b->size()) {
        const std::uint32_t size = le(*b, at + 4, 4);
        // Offsets count from the chunk's start: 8 bytes of tag and size, then format at 8,
        // channels at 10, rate at 12 and bits at 22.
        if (std::memcmp(b->data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (le(*b, at + 8, 2) != 1) return std::nullopt;  // PCM only
            s.channels = static_cast<int>(le(*b, at + 10, 2));
            s.rate = static_cast<long>(le(*b, at + 12, 4));
            bits = static_cast<int>(le(*b, at + 22, 2));
        } else if (std::memcmp(b->data() + at, "data", 4) == 0 && bits == 16) {
            // A size larger than the file is cut to what is left: with at = 36, 1044 bytes in all
            // and size 5000, min(5000, 1000) / 2 = 500 samples.
            const size_t count = std::min<size_t>(size, b->size() - at - 8) / 2;
            for (size_t i = 0; i < count; ++i) {
                s.samples.push_back(static_cast<std::int16_t>(le(*b, at + 8 + 2 * i, 2)));
            }
            return s;
        }
        // Chunks are padded to even length: size 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<std::map<std::string, PlistValue>> parsePlist(const std::string& path) {
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) return std::nullopt;
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return std::nullopt;
    std::map<std::string, PlistValue> values;
    // Keys and values are siblings in turn, so the value is the element right after its key. A
    // repeated key keeps its last value.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node value = key.next_sibling();
        PlistValue v{value.name(), value.child_value()};
        if (v.type == "array") {
            int reals = 0;
            for (pugi::xml_node r = value.child("real"); r; r = r.next_sibling("real")) ++reals;
            v.text = std::to_string(reals);
        }
        values[key.child_value()] = v;
    }
    return values;
}

}  // namespace assets_test
