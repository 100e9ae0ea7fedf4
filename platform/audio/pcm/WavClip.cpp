#include "platform/audio/pcm/WavClip.h"

#include <algorithm>
#include <cstring>

namespace pf {
namespace {

constexpr std::size_t kRiffHeader = 12;  // "RIFF", size, "WAVE"
constexpr std::size_t kChunkHeader = 8;  // tag, size
constexpr std::size_t kFormatBytes = 16;
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kBitsPerSample = 16;

std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char (&tag)[5]) {
    return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
    std::uint32_t rate = 0;
    std::uint16_t channels = 0;
};

// The "fmt " chunk's facts, or why they cannot be played.
std::optional<Format> readFormat(const std::vector<std::uint8_t>& b, std::size_t at,
                                 std::size_t size, std::string* why) {
    if (size < kFormatBytes) {
        *why = "format chunk too short";
        return std::nullopt;
    }
    Format f{le(b, at + 4, 4), static_cast<std::uint16_t>(le(b, at + 2, 2))};
    const auto encoding = le(b, at, 2);
    const auto bits = le(b, at + 14, 2);
    if (encoding != kPcm || bits != kBitsPerSample || f.channels < 1 || f.channels > 2 ||
        f.rate == 0) {
        *why = "not 16-bit PCM in one or two channels";
        return std::nullopt;
    }
    return f;
}

PcmClip toStereo(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t size,
                 const Format& f) {
    PcmClip clip;
    clip.rate = static_cast<int>(f.rate);
    const std::size_t frames = size / (2u * f.channels);
    clip.samples.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t frame = at + i * 2u * f.channels;
        const auto left = static_cast<std::int16_t>(le(b, frame, 2));
        const auto right = f.channels == 2 ? static_cast<std::int16_t>(le(b, frame + 2, 2)) : left;
        clip.samples[2 * i] = left;
        clip.samples[2 * i + 1] = right;
    }
    return clip;
}

}  // namespace

bool looksLikeWav(const std::vector<std::uint8_t>& bytes) {
    return tagAt(bytes, 0, "RIFF") && tagAt(bytes, 8, "WAVE");
}

// Chunks in any order; a data chunk cut short by the file's end plays as far as it goes.
std::optional<PcmClip> decodeWav(const std::vector<std::uint8_t>& bytes, std::string* why) {
    if (!looksLikeWav(bytes)) {
        *why = "not a WAVE file";
        return std::nullopt;
    }
    std::optional<Format> format;
    for (std::size_t at = kRiffHeader; at + kChunkHeader <= bytes.size();) {
        const std::size_t body = at + kChunkHeader;
        const std::size_t size = std::min<std::size_t>(le(bytes, at + 4, 4), bytes.size() - body);
        if (tagAt(bytes, at, "fmt ")) {
            format = readFormat(bytes, body, size, why);
            if (!format) return std::nullopt;
        } else if (tagAt(bytes, at, "data")) {
            if (!format) break;
            return toStereo(bytes, body, size, *format);
        }
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    *why = format ? "no data chunk" : "no format chunk before the data";
    return std::nullopt;
}

}  // namespace pf
