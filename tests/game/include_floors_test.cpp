#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The game is built in floors, each standing only on the ones below:
//   app/ (the screen shape, sound, shared state)  <  screens/, scenes/  <  app/launch/
// (the application object, the library entry, the preload). An include that runs back up
// would tie a helper every screen uses to the screens themselves.
// The platform has floors too: value types (platform/base)  <  files (io)  <  sound (audio)
// and drawing (render)  <  the scene graph (core), whose nodes draw through render.
namespace {

namespace fs = std::filesystem;

struct Floor {
    const char* folder;
    bool recursive;
    std::vector<std::string> above;  // include prefixes it must not use
};

std::vector<fs::path> sourcesOf(const Floor& floor) {
    std::vector<fs::path> files;
    const fs::path root = fs::path(MAKEOVER_SOURCE_DIR) / floor.folder;
    const auto keep = [&files](const fs::directory_entry& e) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
    };
    if (floor.recursive) {
        for (const auto& e : fs::recursive_directory_iterator(root)) keep(e);
    } else {
        for (const auto& e : fs::directory_iterator(root)) keep(e);
    }
    return files;
}

TEST(IncludeFloors, NoIncludeRunsBackUp) {
    const Floor floors[] = {
        {"app", false, {"\"app/launch/", "\"screens/", "\"scenes/", "\"desktop/"}},
        {"screens", true, {"\"app/launch/", "\"desktop/"}},
        {"scenes", true, {"\"app/launch/", "\"desktop/"}},
        {"platform/base",
         true,
         {"\"platform/io/", "\"platform/audio/", "\"platform/render/", "\"platform/core/"}},
        {"platform/io", true, {"\"platform/audio/", "\"platform/render/", "\"platform/core/"}},
        {"platform/audio", true, {"\"platform/render/", "\"platform/core/"}},
        {"platform/render", true, {"\"platform/audio/", "\"platform/core/"}},
    };
    int files = 0;
    for (const Floor& floor : floors) {
        for (const fs::path& file : sourcesOf(floor)) {
            ++files;
            std::ifstream in(file);
            for (std::string line; std::getline(in, line);) {
                if (line.rfind("#include ", 0) != 0) continue;
                for (const std::string& above : floor.above) {
                    EXPECT_EQ(line.find(above), std::string::npos) << file << ": " << line;
                }
            }
        }
    }
    EXPECT_GT(files, 10);  // the folders were found
}

}  // namespace
