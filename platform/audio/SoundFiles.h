#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pf {

class FileSystem;

// What kind of sound a file is read as: an effect is decoded whole into memory before it
// plays, music is decoded bit by bit as it plays.
enum class SoundKind { Effect, Music };

// The largest files the game's sounds may be, chosen from its own: its largest effect,
// Shower.mp3, is 20,637 bytes, its music, news_intro.mp3, 420,570 bytes. An effect of
// 256 KiB (twelve times the largest) decodes to some 3 MB at 128 kbit/s, and to no more
// than about 50 MB even at the lowest bit rates, so that one play cannot take the memory
// or freeze the frame a file ten times larger would (a 12 MB one took 430 MB and 4.5 s).
// Music streams, so its limit (2 MiB, five times the music) only keeps a file that is not
// one of the game's from being read whole.
inline constexpr std::size_t kMostEffectBytes = 256u << 10;
inline constexpr std::size_t kMostMusicBytes = 2u << 20;

struct SoundLimits {
    std::size_t effect = kMostEffectBytes;
    std::size_t music = kMostMusicBytes;
};

// The bytes a sound backend decodes, for every backend that reads sound files. A file that
// fails once (not found, unreadable, over its kind's limit, or refused by the decoder) is
// not read again in the life of the reader, so a sound played at every tap costs one look
// and one "audio" line naming the file, not one per play. A file over the limit is refused
// from its size, before a byte of it is read.
class SoundFiles {
  public:
    // `files` must outlive the reader.
    explicit SoundFiles(const FileSystem& files, SoundLimits limits = {});

    // The whole file, or nullopt: it failed now (one line says why) or before (silently).
    std::optional<std::vector<std::uint8_t>> read(const std::string& file, SoundKind kind);
    // The decoder refused what read() gave: one line with its reason, and the file is not
    // read again.
    void decodeFailed(const std::string& file, SoundKind kind, const std::string& reason);

  private:
    const FileSystem& files_;
    SoundLimits limits_;
    std::set<std::string> failed_;
};

}  // namespace pf
