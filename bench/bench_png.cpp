// PNG encode and decode of a photo-sized picture (768 x 1024), at the encoder's default
// settings and at a few others to show what each costs. The photo is saved inside a tap's
// callback, so the default encode must stay well under 30 ms.
// Then every image of the game made ready for a texture, file read included, both ways:
// from its PNG (inflate, unfilter, premultiply) and from its baked image; one iteration
// loads them all, one after the other, on this thread.
#include <benchmark/benchmark.h>
#include <spng.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/FileSystem.h"
#include "platform/io/Png.h"
#include "platform/render/ImageFile.h"

namespace {

// Like a photo of the game: a background gradient that changes at every pixel, flat shapes
// with soft edges; optionally a faint grain everywhere, far harder to compress than drawn art.
pf::Image photoLike(bool withGrain) {
    constexpr int width = 768, height = 1024;
    pf::Image image = pf::Image::filled(width, height, {});
    std::uint32_t seed = 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = withGrain ? static_cast<int>(seed >> 30) : 0;  // 0..3
            const double dx = (x - 384.0) / 200.0, dy = (y - 420.0) / 260.0;
            const double inside = std::clamp((1.0 - std::sqrt(dx * dx + dy * dy)) * 40.0, 0.0, 1.0);
            const double r = 180.0 + 60.0 * y / height, g = 150.0 + 90.0 * x / width;
            const double b = 200.0 + 40.0 * std::sin(x * 0.01 + y * 0.02);
            auto mix = [&](double back, double face) {
                return static_cast<std::uint8_t>(back + (face - back) * inside + grain);
            };
            image.setPixel(x, y, {mix(r, 240), mix(g, 200), mix(b, 170), 255});
        }
    }
    return image;
}

const pf::Image& photo() {
    static const pf::Image image = photoLike(false);
    return image;
}

const pf::Image& grainy() {
    static const pf::Image image = photoLike(true);
    return image;
}

void encode(benchmark::State& state, const pf::Image& image, pf::PngCompression compression) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto png = pf::encodePngRgb(image, compression);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["KiB"] = static_cast<double>(bytes) / 1024.0;
}

void BM_EncodeDefault(benchmark::State& state) {
    encode(state, photo(), {});
}
BENCHMARK(BM_EncodeDefault)->Unit(benchmark::kMillisecond);

// Other settings, for comparison: (zlib level, zlib strategy, filter choice).
void BM_EncodeWith(benchmark::State& state) {
    encode(state, photo(),
           {static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
            static_cast<int>(state.range(2))});
}
BENCHMARK(BM_EncodeWith)
    ->ArgNames({"level", "strategy", "filter"})
    ->Args({1, 1, SPNG_FILTER_CHOICE_NONE})
    ->Args({1, 1, SPNG_FILTER_CHOICE_SUB})
    ->Args({1, 1, SPNG_FILTER_CHOICE_PAETH})
    ->Args({1, 3, SPNG_FILTER_CHOICE_UP})
    ->Args({2, 1, SPNG_FILTER_CHOICE_UP})
    ->Args({3, 1, SPNG_FILTER_CHOICE_UP})
    ->Args({6, 1, SPNG_FILTER_CHOICE_UP})
    ->Args({6, 1, SPNG_FILTER_CHOICE_ALL})
    ->Unit(benchmark::kMillisecond);

// The worst case: the same picture under a grain of random low bits at every pixel.
void BM_EncodeDefaultGrainy(benchmark::State& state) {
    encode(state, grainy(), {});
}
BENCHMARK(BM_EncodeDefaultGrainy)->Unit(benchmark::kMillisecond);

void BM_Decode(benchmark::State& state) {
    const auto png = pf::encodePngRgb(photo());
    for (auto _ : state) {
        auto image = pf::decodePng(png);
        benchmark::DoNotOptimize(image->rgba.data());
    }
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

// The game's images, by name under the resource folder, largest first.
const std::vector<std::string>& gameImages() {
    static const std::vector<std::string> names = [] {
        std::vector<std::pair<std::uintmax_t, std::string>> found;
        const std::filesystem::path root(MAKEOVER_RESOURCE_DIR);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".png") continue;
            found.emplace_back(entry.file_size(),
                               std::filesystem::relative(entry.path(), root).string());
        }
        std::sort(found.rbegin(), found.rend());
        std::vector<std::string> sorted;
        for (auto& [bytes, name] : found) sorted.push_back(std::move(name));
        return sorted;
    }();
    return names;
}

// Today's PNG path of the loader, without looking for a baked image.
pf::ImageFile fromPng(const pf::FileSystem& files, const std::string& name) {
    pf::ImageFile file;
    const auto bytes = pf::readFile(files.fullPath(name), pf::kMostFileBytes);
    if (auto image = pf::decodeForTexture(*bytes, &file.error)) {
        file.status = pf::ImageFile::Status::Decoded;
        file.image = std::move(*image);
        file.outline = pf::Outline::of(file.image);
    }
    return file;
}

// Arg 0: from the PNGs; Arg 1: the loader as the game runs it (the baked images). Arg 2
// (1) only the largest image, a background.
void BM_GameImagesReady(benchmark::State& state) {
    pf::FileSystem files;
    files.addSearchPath(MAKEOVER_RESOURCE_DIR);
    const bool baked = state.range(0) != 0;
    std::vector<std::string> names = gameImages();
    if (state.range(1) != 0) names.resize(1);
    std::size_t pixelBytes = 0;
    for (auto _ : state) {
        pixelBytes = 0;
        for (const std::string& name : names) {
            const pf::ImageFile file =
                baked ? pf::readImageFile(files, name) : fromPng(files, name);
            if (file.status != pf::ImageFile::Status::Decoded || !file.bakedError.empty()) {
                state.SkipWithError((name + ": not ready").c_str());
                return;
            }
            pixelBytes += file.image.rgba.size();
        }
    }
    state.counters["images"] = static_cast<double>(names.size());
    state.counters["MiB"] = static_cast<double>(pixelBytes) / (1 << 20);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pixelBytes));
}
BENCHMARK(BM_GameImagesReady)
    ->ArgNames({"baked", "largest"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
