#pragma once

#include <cstdint>
#include <span>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace pf {

// A sound file's bytes through the mixer, which must be open. An effect is decoded whole
// into a chunk of the device's format; music is opened as a stream that reads from `bytes`
// for as long as it lives. Null, with the mixer's reason in `error`, when the bytes are no
// sound it can play.
Mix_Chunk* decodeEffect(std::span<const std::uint8_t> bytes, std::string& error);
Mix_Music* openMusic(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace pf
