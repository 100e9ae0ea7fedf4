#include "review/Review.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "makeup/ReviewLayouts.h"
#include "review/AssetList.h"
#include "review/GirlSheets.h"
#include "review/Layout.h"
#include "review/Sheets.h"

namespace assetgen::review {
namespace {

namespace fs = std::filesystem;

void report(const std::string& what, const std::vector<std::string>& missing, int& count) {
    for (const std::string& m : missing)
        std::printf("review: %s: missing %s\n", what.c_str(), m.c_str());
    // Adds to the count instead of setting it, so a file missing from two sheets counts twice.
    count += static_cast<int>(missing.size());
}

int sheets(const std::string& resourceDir, const std::string& outDir, const std::string& listPath) {
    std::vector<AssetRow> rows;
    if (!readAssetList(listPath, rows)) {
        std::fprintf(stderr, "review: cannot read %s\n", listPath.c_str());
        // An unreadable list counts as one missing file, so the total cannot be zero; the
        // composites and later sheets are still made.
        return 1;
    }
    // The map fixes the order of the screens by name, while the files of a screen keep their order
    // in the list.
    std::map<std::string, std::vector<std::string>> imagesByScreen;
    for (const AssetRow& r : rows) {
        if (r.kind == "image") imagesByScreen[r.screen].push_back(r.file);
    }
    int missing = 0;
    for (const auto& [screen, files] : imagesByScreen) {
        report(screen,
               renderContactSheet(resourceDir, files, screen, outDir + "/sheet_" + screen + ".png"),
               missing);
    }
    std::vector<std::string> particleImages;
    if (fs::is_directory(resourceDir)) {
        // Directory iteration has no fixed order, so the set sorts the names and the sheet keeps
        // its arrangement from run to run.
        std::set<std::string> sorted;
        for (const auto& e : fs::directory_iterator(resourceDir)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("particle_", 0) == 0 && e.path().extension() == ".png")
                sorted.insert(name);
        }
        particleImages.assign(sorted.begin(), sorted.end());
    }
    renderContactSheet(resourceDir, particleImages, "particle images",
                       outDir + "/sheet_particle_images.png");
    return missing;
}

int composites(const std::string& resourceDir, const std::string& outDir,
               const std::string& sourceDir) {
    std::set<fs::path> layouts;
    for (const auto& e : fs::recursive_directory_iterator(sourceDir)) {
        if (e.path().extension() == ".layout") layouts.insert(e.path());
    }
    int missing = 0;
    for (const fs::path& path : layouts) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> errors;
        const std::vector<Layer> layers = parseLayout(text.str(), errors);
        for (const std::string& e : errors)
            std::printf("review: %s: %s\n", path.c_str(), e.c_str());
        const std::string name = path.stem().string();
        report("layout " + name,
               renderComposite(resourceDir, layers, outDir + "/layout_" + name + ".png"), missing);
    }
    // Scenes whose layouts are composed from their placement tables.
    const std::vector<makeup::ReviewLayout> composed = makeup::reviewLayouts();
    for (const makeup::ReviewLayout& l : composed) {
        report("layout " + l.name,
               renderComposite(resourceDir, l.layers, outDir + "/layout_" + l.name + ".png"),
               missing);
    }
    std::printf("review: %zu layouts\n", layouts.size() + composed.size());
    return missing;
}

}  // namespace

int runReview(const std::string& resourceDir, const std::string& outDir,
              const std::string& sourceDir) {
    std::error_code ec;
    fs::create_directories(outDir, ec);
    int missing = sheets(resourceDir, outDir, sourceDir + "/assets.tsv") +
                  composites(resourceDir, outDir, sourceDir);
    report("girl sheets", renderGirlSheets(resourceDir, sourceDir, outDir), missing);
    report("wardrobe sheets", renderWardrobeSheets(resourceDir, outDir), missing);
    report("looks carried", renderLooksCarried(resourceDir, outDir), missing);
    std::printf("review: %d missing files; sheets in %s\n", missing, outDir.c_str());
    return missing;
}

}  // namespace assetgen::review
