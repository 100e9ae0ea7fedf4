#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/pcm/PcmClip.h"

namespace pf {

// Whether the bytes are a RIFF WAVE file (rather than an MP3).
bool looksLikeWav(const std::vector<std::uint8_t>& bytes);

// A WAVE file of 16-bit PCM, mono (doubled) or stereo; nullopt and *why for anything else.
std::optional<PcmClip> decodeWav(const std::vector<std::uint8_t>& bytes, std::string* why);

}  // namespace pf
