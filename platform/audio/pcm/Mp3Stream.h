#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/pcm/PcmClip.h"

namespace pf {

// One MP3 held in memory, decoded a piece at a time into 16-bit stereo frames at the rate it
// was recorded at (a mono file is doubled). libmpg123 decodes it: portable C that a phone's
// build compiles as well; only this file's source sees its header.
class Mp3Stream {
  public:
    // Null, and *why says what is wrong, when libmpg123 cannot read the bytes as an MP3.
    static std::unique_ptr<Mp3Stream> open(std::vector<std::uint8_t> bytes, std::string* why);
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    int rate() const { return rate_; }

    // Appends up to `frames` frames to `out`; fewer only at the end, 0 after it (or when
    // the rest cannot be decoded).
    std::size_t read(std::vector<std::int16_t>& out, std::size_t frames);
    // Back to the first frame, for a track that loops.
    bool rewind();

  private:
    struct Decoder;
    Mp3Stream(std::unique_ptr<Decoder> decoder, std::vector<std::uint8_t> bytes);
    bool start(std::string* why);

    std::unique_ptr<Decoder> decoder_;
    std::vector<std::uint8_t> bytes_;
    int rate_ = 0;
};

// The whole of an MP3 at once (an effect); nullopt and *why when it cannot be decoded.
std::optional<PcmClip> decodeMp3(std::vector<std::uint8_t> bytes, std::string* why);

}  // namespace pf
