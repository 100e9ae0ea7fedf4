#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pf {
namespace {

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

}  // namespace

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* error) {
    if (path.empty() || path.back() == '/') {
        if (error) *error = "not a file name";
        return false;
    }
    std::string temporary = directoryOf(path) + "/." + baseNameOf(path) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return failWithErrno(error, "create temporary file");
    std::string why;
    bool written = fillAndClose(fd, bytes, &why);
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        written = failWithErrno(&why, "rename");
    }
    if (!written) {
        ::unlink(temporary.c_str());
        if (error) *error = why;
    }
    return written;
}

}  // namespace pf
