#include "platform/io/FileSystem.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/io/Log.h"
#include "platform/io/ResourceArchive.h"

namespace pf {
namespace fs = std::filesystem;

namespace {

// Follows symbolic links, so a link to a file counts; a path that cannot be examined counts as no
// file.
bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string absolute(const std::string& path) {
    std::error_code ec;
    const fs::path made = fs::absolute(path, ec);
    // Normalising works on the text alone: "/a/../b" becomes "/b" without looking at the disk.
    return ec ? path : made.lexically_normal().string();
}

// Keeps a lone slash, so the root stays a path: "/data//" gives "/data", "//" gives "/".
std::string withoutTrailingSlash(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// XDG base directories must be absolute; anything else is ignored.
std::string defaultWritableDirectory(std::string& why) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return withoutTrailingSlash(dataHome) + "/makeover";
    const std::string home = usableHome(&why);
    return home.empty() ? home : home + "/.local/share/makeover";
}

}  // namespace

std::string usableHome(std::string* why) {
    const char* home = std::getenv("HOME");
    std::string problem;
    if (home == nullptr || home[0] == '\0') {
        problem = "HOME is not set";
    } else if (home[0] != '/') {
        problem = std::string("HOME '") + home + "' is not an absolute path";
    } else if (std::error_code ec; !fs::is_directory(home, ec)) {
        problem = std::string("HOME '") + home + "' is not a folder";
    } else if (withoutTrailingSlash(home) == "/") {
        problem = "HOME is the root of the file system";
    } else {
        return withoutTrailingSlash(home);
    }
    if (why != nullptr) *why = problem;
    return {};
}

std::optional<std::vector<std::uint8_t>> readFile(const std::string& path, std::size_t mostBytes,
                                                  bool* tooLarge) {
    if (tooLarge != nullptr) *tooLarge = false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         std::fclose);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[64 * 1024];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        // The bytes held never exceed mostBytes, so the subtraction cannot wrap. With a limit of
        // 100000, a first chunk of 65536 leaves room for 34464; a second full chunk is refused,
        // while a file of exactly 100000 passes.
        if (got > mostBytes - bytes.size()) {
            if (tooLarge != nullptr) *tooLarge = true;
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // fread returns 0 at the end and on an error alike; without this check a partly read file
    // would pass for a whole one.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

// Folders are kept absolute: a path found on them can be handed to any reader (or back to
// this one) and still names the same file, whatever the working folder was when it was given.
void FileSystem::addSearchPath(const std::string& dir) {
    searchPaths_.push_back(withoutTrailingSlash(absolute(dir)));
}

std::string FileSystem::fullPath(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isFile(name) ? name : std::string();
    for (const std::string& dir : searchPaths_) {
        std::string candidate = dir + "/" + name;
        // The first hit wins, so a folder added earlier hides files of the same name in later
        // ones.
        if (isFile(candidate)) return candidate;
    }
    return {};
}

void FileSystem::addArchive(std::shared_ptr<const ResourceArchive> archive) {
    if (archive) archives_.push_back(std::move(archive));
}

const ResourceArchive* FileSystem::archiveWith(const std::string& name) const {
    for (const auto& archive : archives_) {
        if (archive->contains(name)) return archive.get();
    }
    return nullptr;
}

std::string FileSystem::sourceOf(const std::string& name) const {
    std::string path = fullPath(name);
    if (!path.empty() || name.empty() || name.front() == '/') return path;
    const ResourceArchive* archive = archiveWith(name);
    return archive != nullptr ? archive->label() + ":" + name : std::string();
}

std::optional<std::vector<std::uint8_t>> FileSystem::readUpTo(const std::string& name,
                                                              std::size_t mostBytes,
                                                              bool* tooLarge) const {
    if (tooLarge != nullptr) *tooLarge = false;
    if (const std::string path = fullPath(name); !path.empty()) {
        return readFile(path, mostBytes, tooLarge);
    }
    if (name.empty() || name.front() == '/') return std::nullopt;
    const ResourceArchive* archive = archiveWith(name);
    if (archive == nullptr) return std::nullopt;
    return archive->read(name, mostBytes, tooLarge);
}

std::optional<std::vector<std::uint8_t>> FileSystem::tryReadBytes(const std::string& name) const {
    return readUpTo(name, kMostFileBytes);
}

std::optional<std::vector<std::uint8_t>> FileSystem::readBytes(const std::string& name) const {
    const std::string source = sourceOf(name);
    if (source.empty()) {
        logTagged(LogLevel::Warning, "file", "'%s' not found on the search path", name.c_str());
        return std::nullopt;
    }
    bool tooLarge = false;
    auto bytes = readUpTo(name, kMostFileBytes, &tooLarge);
    if (tooLarge) {
        logTagged(LogLevel::Warning, "file", "'%s' is larger than %zu bytes: not read",
                  source.c_str(), kMostFileBytes);
    } else if (!bytes) {
        logTagged(LogLevel::Warning, "file", "cannot read '%s'", source.c_str());
    }
    return bytes;
}

std::string FileSystem::writableDirectory() const {
    std::string why;
    const std::string dir =
        writableDirectory_.empty() ? defaultWritableDirectory(why) : writableDirectory_;
    if (dir.empty()) {
        logTagged(LogLevel::Warning, "file",
                  "no writable folder: %s, and XDG_DATA_HOME names no absolute folder",
                  why.c_str());
        return dir;
    }
    std::error_code ec;
    // Runs on each call; a folder that already exists is no error. When creation fails the path is
    // still returned, so a non-empty result does not prove that the folder exists.
    fs::create_directories(dir, ec);
    if (ec) {
        logTagged(LogLevel::Warning, "file", "cannot create '%s': %s", dir.c_str(),
                  ec.message().c_str());
    }
    return dir;
}

void FileSystem::setWritableDirectory(const std::string& dir) {
    // An empty dir stays empty, which sends writableDirectory() back to its default.
    writableDirectory_ = dir.empty() ? dir : withoutTrailingSlash(absolute(dir));
}

}  // namespace pf
