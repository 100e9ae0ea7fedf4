#include "host/PhotoShelf.h"

#include <filesystem>
#include <vector>

#include "platform/io/AtomicFile.h"
#include "platform/io/FileSystem.h"

namespace host {
namespace {

// The name a copy has while it is being written; a kill leaves it, the next start removes it.
constexpr const char* kPartialCopy = "Makeover-copy";

std::string stamp(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

constexpr int kMaxPerSecond = 10000;

}  // namespace

// The copy is written whole under a hidden temporary name, then takes the first free name:
// a copy under a photo's name is always complete, and an existing file (two copies in the
// same second, or a file the user made) is never overwritten.
std::string PhotoShelf::keep(const std::string& source, std::time_t now, std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = why;
        return std::string();
    };
    if (folder_.empty()) return fail(unusable_.empty() ? "no pictures folder" : unusable_);
    const auto bytes = pf::readFile(source, pf::kMostFileBytes);
    if (!bytes) return fail("cannot read " + source);
    if (!lastKept_.empty()) {
        const auto last = pf::readFile(lastKept_, pf::kMostFileBytes);
        if (last && *last == *bytes) return lastKept_;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return fail("cannot make " + folder_ + ": " + ec.message());

    std::string why;
    const std::string partial = pf::writeTemporaryFile(folder_, kPartialCopy, *bytes, &why);
    if (partial.empty()) return fail("cannot write a copy in " + folder_ + ": " + why);
    const std::string base = folder_ + "/Makeover-" + stamp(now) + "-";
    for (int n = 1; n <= kMaxPerSecond; ++n) {
        const std::string path = base + std::to_string(n) + ".png";
        switch (pf::moveWithoutReplacing(partial, path, &why)) {
            case pf::MoveResult::Moved:
                lastKept_ = path;
                return path;
            case pf::MoveResult::NameTaken:
                continue;
            case pf::MoveResult::Failed:
                std::filesystem::remove(partial, ec);
                return fail("cannot create " + path + ": " + why);
        }
    }
    std::filesystem::remove(partial, ec);
    return fail("no free name left in " + folder_);
}

int PhotoShelf::removeLeftovers() const {
    return folder_.empty() ? 0 : pf::removeLeftoverTemporaries(folder_, kPartialCopy);
}

}  // namespace host
