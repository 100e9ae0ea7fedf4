// Bakes every PNG under a folder into the form the game loads at memory speed
// (platform/io/BakedImage.h): "a.png" gets "a.png.baked" beside it.
//   imagebake DIR
// Each baked file is written to a temporary name and renamed over the old one, so a failed
// run leaves old or new files, never half-written ones. Prints one line with the totals.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/BakedImage.h"
#include "platform/io/FileSystem.h"
#include "platform/render/ImageFile.h"

namespace {

namespace fs = std::filesystem;

bool writeWhole(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) fs::remove(temporary, error);
    return !error;
}

struct Totals {
    int images = 0;
    std::uintmax_t pngBytes = 0, bakedBytes = 0;
};

// Bakes one PNG; false (and one line saying why) when it cannot.
bool bake(const fs::path& png, Totals& totals) {
    const auto bytes = pf::readFile(png.string(), pf::kMostFileBytes);
    std::string error = "cannot be read";
    const auto image = bytes ? pf::decodeForTexture(*bytes, &error) : std::nullopt;
    const auto baked = image ? pf::bakeImage(*image, *bytes) : std::vector<std::uint8_t>{};
    if (baked.empty()) {
        std::fprintf(stderr, "imagebake: %s: %s\n", png.c_str(),
                     image ? "cannot be baked" : error.c_str());
        return false;
    }
    if (!writeWhole(png.string() + pf::kBakedImageSuffix, baked)) {
        std::fprintf(stderr, "imagebake: %s: cannot write its baked image\n", png.c_str());
        return false;
    }
    ++totals.images;
    totals.pngBytes += bytes->size();
    totals.bakedBytes += baked.size();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: imagebake DIR\n");
        return 2;
    }
    Totals totals;
    bool ok = true;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1])) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") {
            ok = bake(entry.path(), totals) && ok;
        }
    }
    std::printf("imagebake: %d images, %.1f MiB of PNG, %.1f MiB baked\n", totals.images,
                static_cast<double>(totals.pngBytes) / (1 << 20),
                static_cast<double>(totals.bakedBytes) / (1 << 20));
    return ok ? 0 : 1;
}
