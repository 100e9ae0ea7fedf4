// Writes a folder of resources into one archive (docs/resource-archive.md), for a host that
// reads its files from one asset: makeover-pack --out FILE DIR. Every file under DIR goes in
// under its path relative to DIR ('/' between folders), in the order of their names; hidden
// files (the build's stamp) stay out. Prints one line: how many files, how many bytes.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/ResourceArchive.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, std::string>> filesUnder(const fs::path& dir) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), dir).generic_string();
        if (name.front() == '.' || name.find("/.") != std::string::npos) continue;
        files.emplace_back(name, entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "--out") {
        std::fprintf(stderr, "usage: makeover-pack --out FILE DIR\n");
        return 2;
    }
    const std::string out = argv[2];
    std::error_code ec;
    if (!fs::is_directory(argv[3], ec)) {
        std::fprintf(stderr, "makeover-pack: '%s' is not a folder\n", argv[3]);
        return 1;
    }
    const auto files = filesUnder(argv[3]);
    // Written beside its place and moved there, so a failed run leaves the old archive whole.
    const std::string partial = out + ".partial";
    std::string why;
    if (!pf::writeResourceArchive(partial, files, &why)) {
        std::fprintf(stderr, "makeover-pack: %s\n", why.c_str());
        fs::remove(partial, ec);
        return 1;
    }
    fs::rename(partial, out, ec);
    if (ec) {
        std::fprintf(stderr, "makeover-pack: cannot move the archive to '%s': %s\n", out.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::printf("makeover-pack: %zu files, %ju bytes in %s\n", files.size(),
                static_cast<std::uintmax_t>(fs::file_size(out, ec)), out.c_str());
    return 0;
}
