#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pf {

class ResourceArchive;

// The largest file the game reads through its search path: its biggest asset is well under a
// megabyte, so anything near this is not one of its files (or a device that never ends).
inline constexpr std::size_t kMostFileBytes = 64u << 20;

// The whole file at `path` as it is (no search path), or nullopt when it cannot be read or
// holds more than `mostBytes` (then `*tooLarge` is set, when given). Reading stops there:
// an endless file (/dev/zero) costs no more than the limit.
std::optional<std::vector<std::uint8_t>> readFile(const std::string& path, std::size_t mostBytes,
                                                  bool* tooLarge = nullptr);

// $HOME when it is the absolute path of an existing folder; otherwise "" and *why (when
// given) says what is wrong with it. Nothing is written for a user without one: not at the
// root of the file system, not under the working folder, not in a shared temporary folder.
std::string usableHome(std::string* why = nullptr);

// Finds the game's files by name along an ordered list of folders, reads them, and knows
// the one folder the game may write to. Owned by whoever boots the platform; no globals.
class FileSystem {
  public:
    // Folders are searched in the order they were added; a relative folder is taken from the
    // working folder of the moment it is added, and kept absolute.
    void addSearchPath(const std::string& dir);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Archives (ResourceArchive) are searched after every folder, in the order they were
    // added.
    void addArchive(std::shared_ptr<const ResourceArchive> archive);

    // The path of the first search folder that holds `name` as a file; an absolute name is
    // taken as it is. Empty when the file is nowhere in a folder (it may be in an archive,
    // which has no paths: read it by name).
    std::string fullPath(const std::string& name) const;
    // Where `name` is found, for log lines and caches: its path, or "<archive>:<name>";
    // empty when it is nowhere.
    std::string sourceOf(const std::string& name) const;
    bool exists(const std::string& name) const { return !sourceOf(name).empty(); }

    // The whole file, from wherever sourceOf finds it, when it holds at most `mostBytes`
    // (else *tooLarge, when given, is set): nullopt when it is nowhere or cannot be read.
    std::optional<std::vector<std::uint8_t>> readUpTo(const std::string& name,
                                                      std::size_t mostBytes,
                                                      bool* tooLarge = nullptr) const;
    // The whole file (at most kMostFileBytes), or nullopt and one "file" line naming it.
    std::optional<std::vector<std::uint8_t>> readBytes(const std::string& name) const;
    // The same without the log line, for loaders that log their own, better line.
    std::optional<std::vector<std::uint8_t>> tryReadBytes(const std::string& name) const;

    // Where the game may write (the photo); no trailing slash, created when first asked for.
    // Default: $XDG_DATA_HOME/makeover, else ~/.local/share/makeover; "" (and one "file"
    // line saying why) when neither names a usable folder: the game then writes nothing.
    std::string writableDirectory() const;
    void setWritableDirectory(const std::string& dir);

  private:
    const ResourceArchive* archiveWith(const std::string& name) const;

    std::vector<std::string> searchPaths_;
    std::vector<std::shared_ptr<const ResourceArchive>> archives_;
    std::string writableDirectory_;
};

}  // namespace pf
