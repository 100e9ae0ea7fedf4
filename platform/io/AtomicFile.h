#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace pf {

// Files that are either whole or absent. Each is first written to a temporary file in the
// folder it will live in, named ".NAME.XXXXXX" (hidden, six random letters), flushed to
// disk, and only then given its name; a write that fails removes its temporary file. A
// process killed in between leaves the temporary file: removeLeftoverTemporaries() clears
// them when the program starts again. Nothing here logs: the caller knows what the file
// was for.

// Writes `bytes` next to `path` and renames the result over `path`. Readers see the old
// file or the whole new one, never a part. On failure any old file at `path` is untouched,
// *error says what failed, and the result is false.
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr);

// A new temporary file in `folder`, named ".PREFIX.XXXXXX", holding `bytes`, flushed and
// readable by all (0644). Its path, or "" with *error set.
std::string writeTemporaryFile(const std::string& folder, const std::string& prefix,
                               std::span<const std::uint8_t> bytes, std::string* error);

enum class MoveResult { Moved, NameTaken, Failed };
// Gives the file `from` the name `to` unless a file has that name already, which is then
// left as it is (NameTaken). Failed: *error says why; `from` stays.
MoveResult moveWithoutReplacing(const std::string& from, const std::string& to, std::string* error);

// Removes from `folder` the temporary files killed writes left for names ending in
// `nameEnd` (".png": ".Image_Save.png.XXXXXX" and the like). Returns how many went.
int removeLeftoverTemporaries(const std::string& folder, const std::string& nameEnd);

}  // namespace pf
