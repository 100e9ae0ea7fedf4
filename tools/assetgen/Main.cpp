// assetgen: writes every image, sound and particle definition of the game into one folder.
//   assetgen --out DIR [--only MODULE]
// or renders review sheets of a folder of generated files (contact sheets per screen and a
// composite per *.layout file of the generator's sources):
//   assetgen --review RESOURCES_DIR --out DIR [--source ASSETGEN_SOURCE_DIR]
// or draws the web page's icons (shell/AppIcon.h), which are no game resources:
//   assetgen --icons DIR
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/Registry.h"
#include "review/Review.h"
#include "shell/AppIcon.h"

int main(int argc, char** argv) {
    std::string out;
    std::string only;
    std::string review;
    std::string icons;
    // The generator's own source folder, where assets.tsv and the *.layout files live.
    std::string source = std::filesystem::path(__FILE__).parent_path().string();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            out = argv[++i];
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = argv[++i];
        else if (std::strcmp(argv[i], "--review") == 0 && i + 1 < argc)
            review = argv[++i];
        else if (std::strcmp(argv[i], "--source") == 0 && i + 1 < argc)
            source = argv[++i];
        else if (std::strcmp(argv[i], "--icons") == 0 && i + 1 < argc)
            icons = argv[++i];
    }
    if (!icons.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(icons, ec);
        const assetgen::Output output(icons);
        assetgen::shell::writeAppIcons(output);
        return output.failures() == 0 ? 0 : 1;
    }
    if (out.empty()) {
        std::fprintf(stderr,
                     "usage: assetgen --out DIR [--only MODULE]\n"
                     "       assetgen --review RESOURCES_DIR --out DIR [--source DIR]\n"
                     "       assetgen --icons DIR\n");
        return 2;
    }
    if (!review.empty()) return assetgen::review::runReview(review, out, source) == 0 ? 0 : 1;
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }

    auto list = assetgen::modules();
    std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.name < b.name; });
    if (!only.empty()) {
        std::erase_if(list, [&](auto& m) { return m.name != only; });
    }

    const assetgen::Output output(out);
    const auto start = std::chrono::steady_clock::now();
    std::atomic<size_t> next{0};
    const unsigned workers = std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) {
        pool.emplace_back([&] {
            for (size_t i = next++; i < list.size(); i = next++) list[i].run(output);
        });
    }
    for (auto& t : pool) t.join();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    std::printf("assetgen: %zu modules in %lld ms into %s\n", list.size(),
                static_cast<long long>(ms), out.c_str());
    return output.failures() == 0 ? 0 : 1;
}
