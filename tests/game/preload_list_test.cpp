#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ShellFixture.h"
#include "app/launch/Preload.h"

namespace {

// Every image the screens after the splash load, from the assets list (file, kind, screen).
std::set<std::string> imagesOfScreens(const std::set<std::string>& screens) {
    // A file that cannot be opened gives an empty set rather than an error; the size check in the
    // test catches that.
    std::ifstream in(std::string(MAKEOVER_SOURCE_DIR) + "/tools/assetgen/assets.tsv");
    std::set<std::string> files;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string file, kind, screen;
        // Only the first three tab-separated columns are read, so further columns may follow but
        // these must keep their order.
        std::getline(row, file, '\t');
        std::getline(row, kind, '\t');
        std::getline(row, screen, '\t');
        if (kind == "image" && screens.contains(screen)) files.insert(file);
    }
    return files;
}

class PreloadList : public ShellTest {};

// The particles' textures come from their definition files, which the game reads.
TEST_F(PreloadList, CoversEveryImageOfTheScreensAfterTheSplashAndNothingElse) {
    boot();
    const std::set<std::string> wanted =
        imagesOfScreens({"menu", "character", "section", "toolbar", "spa", "dressup"});
    ASSERT_GT(wanted.size(), 200u);  // the list was read
    const std::vector<std::string> list = game::preloadedImages();
    const std::set<std::string> preloaded(list.begin(), list.end());
    EXPECT_EQ(preloaded.size(), list.size()) << "a file is listed twice";
    for (const std::string& file : wanted) EXPECT_TRUE(preloaded.contains(file)) << file;
    const std::set<std::string> splash = imagesOfScreens({"splash"});
    for (const std::string& file : preloaded) {
        EXPECT_FALSE(splash.contains(file)) << file << " is the splash's own";
    }
}

}  // namespace
