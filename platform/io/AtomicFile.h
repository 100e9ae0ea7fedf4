#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace pf {

// Writes `bytes` to a new temporary file next to `path`, flushes it to disk and renames it
// over `path`. Readers see the old file or the whole new one, never a part. On failure the
// temporary file is removed, any old file at `path` is untouched, *error says what failed,
// and the result is false. Logs nothing: the caller knows what the file was for.
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr);

}  // namespace pf
