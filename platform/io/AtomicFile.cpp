#include "platform/io/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace pf {
namespace {

// mkstemp's six random letters, after the last dot.
constexpr std::size_t kRandomLetters = 6;

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool failWithErrno(std::string* error, const char* step) {
    if (error) *error = std::string(step) + ": " + std::strerror(errno);
    return false;
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Fills the open temporary file; false with *error set on the first step that fails.
bool fillAndClose(int fd, std::span<const std::uint8_t> bytes, std::string* error) {
    // mkstemp makes the file private; a saved picture is an ordinary readable file.
    if (::fchmod(fd, 0644) != 0) {
        failWithErrno(error, "fchmod");
        ::close(fd);
        return false;
    }
    if (!writeAll(fd, bytes)) {
        failWithErrno(error, "write");
        ::close(fd);
        return false;
    }
    if (::fsync(fd) != 0) {
        failWithErrno(error, "fsync");
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) return failWithErrno(error, "close");
    return true;
}

// ".NAME.XXXXXX" with NAME ending in `nameEnd`, letters and digits for X.
bool isTemporaryName(const std::string& name, const std::string& nameEnd) {
    if (name.size() < nameEnd.size() + kRandomLetters + 2 || name.front() != '.') return false;
    const std::size_t dot = name.size() - kRandomLetters - 1;
    if (name[dot] != '.' || name.compare(dot - nameEnd.size(), nameEnd.size(), nameEnd) != 0) {
        return false;
    }
    for (std::size_t i = dot + 1; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::string writeTemporaryFile(const std::string& folder, const std::string& prefix,
                               std::span<const std::uint8_t> bytes, std::string* error) {
    std::string temporary = folder + "/." + prefix + "." + std::string(kRandomLetters, 'X');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        failWithErrno(error, "create temporary file");
        return {};
    }
    if (!fillAndClose(fd, bytes, error)) {
        ::unlink(temporary.c_str());
        return {};
    }
    return temporary;
}

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* error) {
    if (path.empty() || path.back() == '/') {
        if (error) *error = "not a file name";
        return false;
    }
    const std::string temporary =
        writeTemporaryFile(directoryOf(path), baseNameOf(path), bytes, error);
    if (temporary.empty()) return false;
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        failWithErrno(error, "rename");
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

namespace {

// Looks before it moves: the name is free when found free only while nobody else writes into
// the folder. Where the libc can do no better (the web page's has neither renameat2 nor hard
// links, and its file system lives in the page, which has one thread), and where a file
// system takes no hard links: the game's own writes come one at a time.
MoveResult moveIfFree(const std::string& from, const std::string& to, std::string* error) {
    struct stat taken {};
    if (::lstat(to.c_str(), &taken) == 0) return MoveResult::NameTaken;
    if (errno == ENOENT && ::rename(from.c_str(), to.c_str()) == 0) return MoveResult::Moved;
    failWithErrno(error, "rename");
    return MoveResult::Failed;
}

}  // namespace

#if defined(__ANDROID__) && __ANDROID_API__ < 30
// A phone's libc has renameat2 from API level 30 on: declared weak, it is null on an older
// one, which then takes the hard link.
extern "C" int renameat2(int, const char*, int, const char*, unsigned int) __attribute__((weak));
#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif
#endif

#ifdef RENAME_NOREPLACE
namespace {

int renameWithoutReplacing(const std::string& from, const std::string& to) {
#if defined(__ANDROID__) && __ANDROID_API__ < 30
    if (renameat2 == nullptr) {
        errno = ENOSYS;
        return -1;
    }
#endif
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
}

bool linkRefused(int error) {
    return error == EPERM || error == EACCES || error == ENOSYS || error == EOPNOTSUPP;
}

}  // namespace

// renameat2 refuses to replace; a libc or file system without it (ENOSYS, EINVAL) gets a
// hard link, which refuses as well, and the temporary name is then dropped; a file system
// that takes no hard links either is looked at before the move.
MoveResult moveWithoutReplacing(const std::string& from, const std::string& to,
                                std::string* error) {
    if (renameWithoutReplacing(from, to) == 0) return MoveResult::Moved;
    if (errno == EINVAL || errno == ENOSYS) {
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return MoveResult::Moved;
        }
        if (linkRefused(errno)) return moveIfFree(from, to, error);
    }
    if (errno == EEXIST) return MoveResult::NameTaken;
    failWithErrno(error, "rename");
    return MoveResult::Failed;
}
#else
MoveResult moveWithoutReplacing(const std::string& from, const std::string& to,
                                std::string* error) {
    return moveIfFree(from, to, error);
}
#endif

int removeLeftoverTemporaries(const std::string& folder, const std::string& nameEnd) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (!isTemporaryName(name, nameEnd)) continue;
        const std::string path = folder + "/" + name;
        if (isRegularFile(path) && ::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace pf
