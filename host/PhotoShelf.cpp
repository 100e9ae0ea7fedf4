#include "host/PhotoShelf.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace host {
namespace {

bool readWhole(const std::string& path, std::vector<char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::string stamp(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool writeAll(int fd, const std::vector<char>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// Creates the file only if no file of that name exists (O_EXCL), so that two copies made
// in the same second, or a file the user made, are never overwritten.
int createNew(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

constexpr int kMaxPerSecond = 10000;

}  // namespace

std::string PhotoShelf::keep(const std::string& source, std::time_t now, std::string* error) const {
    const auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = why;
        return std::string();
    };
    std::vector<char> bytes;
    if (!readWhole(source, bytes)) return fail("cannot read " + source);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return fail("cannot make " + folder_ + ": " + ec.message());

    const std::string base = folder_ + "/Makeover-" + stamp(now) + "-";
    for (int n = 1; n <= kMaxPerSecond; ++n) {
        const std::string path = base + std::to_string(n) + ".png";
        const int fd = createNew(path);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return fail("cannot create " + path + ": " + std::strerror(errno));
        const bool written = writeAll(fd, bytes);
        const bool closed = ::close(fd) == 0;
        if (!written || !closed) {
            ::unlink(path.c_str());
            return fail("cannot write " + path);
        }
        return path;
    }
    return fail("no free name left in " + folder_);
}

}  // namespace host
