#include "platform/io/ResourceArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/io/FileSystem.h"

namespace pf {
namespace {

constexpr std::size_t kMagicBytes = 8;
constexpr std::size_t kHeaderBytes = kMagicBytes + 4 + 4;  // magic, file count, index bytes
constexpr std::size_t kEntryFixedBytes = 2 + 8 + 8;        // name length, offset, length
constexpr std::size_t kLongestName = 0xFFFF;

std::uint64_t littleEndian(const std::uint8_t* at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | at[i];
    return v;
}

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

ResourceArchive::ResourceArchive(int fd, std::uint64_t base, std::string label)
    : fd_(fd), base_(base), label_(std::move(label)) {}

ResourceArchive::~ResourceArchive() {
    ::close(fd_);
}

std::unique_ptr<ResourceArchive> ResourceArchive::open(int fd, std::uint64_t offset,
                                                       std::uint64_t length, std::string* why) {
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) {
        *why = std::string("cannot duplicate descriptor ") + std::to_string(fd) + ": " +
               std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<ResourceArchive> archive(new ResourceArchive(
        own, offset, "fd " + std::to_string(fd) + " at " + std::to_string(offset)));
    if (!archive->readIndex(length, why)) return nullptr;
    return archive;
}

std::unique_ptr<ResourceArchive> ResourceArchive::openFile(const std::string& path,
                                                           std::string* why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat about {};
    if (fd < 0 || ::fstat(fd, &about) != 0) {
        *why = "cannot open '" + path + "': " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    auto archive = open(fd, 0, static_cast<std::uint64_t>(about.st_size), why);
    ::close(fd);
    if (archive) archive->label_ = path;
    return archive;
}

bool ResourceArchive::readAt(std::uint64_t offset, void* into, std::size_t bytes) const {
    auto* at = static_cast<std::uint8_t*>(into);
    while (bytes > 0) {
        const ssize_t got = ::pread(fd_, at, bytes, static_cast<off_t>(base_ + offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        offset += static_cast<std::uint64_t>(got);
        bytes -= static_cast<std::size_t>(got);
    }
    return true;
}

// Every entry must lie after the index and inside the archive, every name be there once.
bool ResourceArchive::readIndex(std::uint64_t length, std::string* why) {
    std::uint8_t header[kHeaderBytes];
    if (length < kHeaderBytes || !readAt(0, header, kHeaderBytes)) {
        *why = "too short for an archive's header";
        return false;
    }
    if (std::memcmp(header, kMagic, kMagicBytes) != 0) {
        *why = "not a resource archive (no MKOVRES1 at its start)";
        return false;
    }
    const std::uint64_t count = littleEndian(header + kMagicBytes, 4);
    const std::uint64_t indexBytes = littleEndian(header + kMagicBytes + 4, 4);
    const std::uint64_t dataStart = kHeaderBytes + indexBytes;
    if (dataStart > length || count * kEntryFixedBytes > indexBytes) {
        *why = "its index runs past its end";
        return false;
    }
    std::vector<std::uint8_t> index(static_cast<std::size_t>(indexBytes));
    if (!readAt(kHeaderBytes, index.data(), index.size())) {
        *why = "its index cannot be read";
        return false;
    }
    std::size_t at = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (at + kEntryFixedBytes > index.size()) {
            *why = "its index runs past its end";
            return false;
        }
        const auto nameBytes = static_cast<std::size_t>(littleEndian(&index[at], 2));
        const std::size_t nameAt = at + 2;
        if (nameBytes == 0 || nameAt + nameBytes + 16 > index.size()) {
            *why = "entry " + std::to_string(i) + " has no name or runs past the index";
            return false;
        }
        std::string name(reinterpret_cast<const char*>(&index[nameAt]), nameBytes);
        const Entry entry{littleEndian(&index[nameAt + nameBytes], 8),
                          littleEndian(&index[nameAt + nameBytes + 8], 8)};
        if (entry.offset < dataStart || entry.offset > length ||
            entry.length > length - entry.offset) {
            *why = "'" + name + "' lies outside the archive";
            return false;
        }
        if (!entries_.emplace(name, entry).second) {
            *why = "'" + name + "' is in it twice";
            return false;
        }
        at = nameAt + nameBytes + 16;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> ResourceArchive::read(const std::string& name,
                                                               std::size_t mostBytes,
                                                               bool* tooLarge) const {
    if (tooLarge != nullptr) *tooLarge = false;
    const auto found = entries_.find(name);
    if (found == entries_.end()) return std::nullopt;
    if (found->second.length > mostBytes) {
        if (tooLarge != nullptr) *tooLarge = true;
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(found->second.length));
    if (!readAt(found->second.offset, bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
}

// The index is made first, with every file's size, so that the files are copied once.
bool writeResourceArchive(const std::string& path,
                          const std::vector<std::pair<std::string, std::string>>& files,
                          std::string* why) {
    std::vector<std::vector<std::uint8_t>> contents;
    std::size_t indexBytes = 0;
    for (const auto& [name, source] : files) {
        auto bytes = readFile(source, kMostFileBytes);
        if (!bytes || name.empty() || name.size() > kLongestName) {
            *why = "cannot pack '" + source + "' as '" + name + "'";
            return false;
        }
        contents.push_back(std::move(*bytes));
        indexBytes += kEntryFixedBytes + name.size();
    }
    const char* magic = ResourceArchive::kMagic;
    std::vector<std::uint8_t> head(magic, magic + kMagicBytes);
    putLittleEndian(head, files.size(), 4);
    putLittleEndian(head, indexBytes, 4);
    std::uint64_t offset = kHeaderBytes + indexBytes;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& name = files[i].first;
        putLittleEndian(head, name.size(), 2);
        head.insert(head.end(), name.begin(), name.end());
        putLittleEndian(head, offset, 8);
        putLittleEndian(head, contents[i].size(), 8);
        offset += contents[i].size();
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(head.data()),
              static_cast<std::streamsize>(head.size()));
    for (const auto& bytes : contents) {
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    out.close();
    if (!out) {
        *why = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace pf
