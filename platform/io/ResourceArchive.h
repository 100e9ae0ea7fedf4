#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pf {

// The game's files in one uncompressed file with an index, read through a file descriptor
// at an offset: an app's package keeps it as an uncompressed asset, and the system hands
// out the package's descriptor with the asset's offset and length. The format is in
// docs/resource-archive.md; the build writes it (writeResourceArchive) and the phone host
// reads it. Reads are pread calls on the archive's own descriptor, so any thread may read
// at the same time (the image decoders do).
class ResourceArchive {
  public:
    static constexpr char kMagic[9] = "MKOVRES1";

    // The archive lies at `offset` in the file `fd` is open on, `length` bytes long. The
    // descriptor is duplicated: the caller keeps (and may close) its own. Null, and *why says
    // what is wrong, when the header or the index does not hold together.
    static std::unique_ptr<ResourceArchive> open(int fd, std::uint64_t offset, std::uint64_t length,
                                                 std::string* why);
    // A whole file that is an archive (the desktop's tools and tests).
    static std::unique_ptr<ResourceArchive> openFile(const std::string& path, std::string* why);
    ~ResourceArchive();
    ResourceArchive(const ResourceArchive&) = delete;
    ResourceArchive& operator=(const ResourceArchive&) = delete;

    bool contains(const std::string& name) const { return entries_.count(name) != 0; }
    std::size_t fileCount() const { return entries_.size(); }
    // How a log line names the archive: "fd 7 at 4096".
    const std::string& label() const { return label_; }

    // The file's bytes; nullopt when it is not in the archive, holds more than `mostBytes`
    // (then *tooLarge, when given, is set) or cannot be read.
    std::optional<std::vector<std::uint8_t>> read(const std::string& name, std::size_t mostBytes,
                                                  bool* tooLarge = nullptr) const;

  private:
    struct Entry {
        std::uint64_t offset;  // from the archive's start
        std::uint64_t length;
    };
    ResourceArchive(int fd, std::uint64_t base, std::string label);
    bool readIndex(std::uint64_t length, std::string* why);
    bool readAt(std::uint64_t offset, void* into, std::size_t bytes) const;

    int fd_;
    std::uint64_t base_;
    std::string label_;
    std::unordered_map<std::string, Entry> entries_;
};

// Writes `files` (name in the archive, path of the file to copy) to `path` as one archive,
// in the order given; false and *why when a file cannot be read or the archive written.
bool writeResourceArchive(const std::string& path,
                          const std::vector<std::pair<std::string, std::string>>& files,
                          std::string* why);

}  // namespace pf
