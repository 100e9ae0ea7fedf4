#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assets_test {

// A decoded PNG: RGBA8, row-major, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint8_t alphaAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3];
    }
};
std::optional<Picture> decodePng(const std::string& path);

// Decoded audio, interleaved 16-bit samples.
struct Sound {
    long rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};
std::optional<Sound> decodeMp3(const std::string& path);
std::optional<Sound> decodeWav(const std::string& path);

// The top-level dictionary of a property list: key -> element name of its value
// ("real", "integer", "string", "array") and its text (for arrays, the count of reals).
struct PlistValue {
    std::string type;
    std::string text;
};
std::optional<std::map<std::string, PlistValue>> parsePlist(const std::string& path);

}  // namespace assets_test
