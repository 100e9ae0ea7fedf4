#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// The game is built in floors, each standing only on the ones below (and on platform/ and
// host/, which every floor of the game may use; the platform has floors of its own, below):
//
//   app/ (the screen shape, the registry of screens, sound, shared state)
//   scenes/common/ (node tables, the toolbar, the pager)
//   screens/ (the shell)   scenes/spa/   scenes/makeup/   scenes/dressup/   each on its own
//   app/launch/ (the application, the library entry, the screens' classes, the preload)
//
// The shell's screens and the play scenes open one another by id through the registry, so
// neither includes the other: an include between two floors of one level, or one that runs
// back up, would tie them into a cycle.
namespace {

namespace fs = std::filesystem;

struct Floor {
    const char* folder;
    std::vector<std::string_view> standsOn;  // the game's folders it may include
};

const Floor kFloors[] = {
    {"app", {"app/"}},
    {"scenes/common", {"app/", "scenes/common/"}},
    {"screens", {"app/", "scenes/common/", "screens/"}},
    {"scenes/spa", {"app/", "scenes/common/", "scenes/spa/"}},
    {"scenes/makeup", {"app/", "scenes/common/", "scenes/makeup/"}},
    {"scenes/dressup", {"app/", "scenes/common/", "scenes/dressup/"}},
    // The platform's own floors: value types, files, then sound and drawing side by side,
    // then the scene graph, whose nodes draw through render.
    {"platform/base", {"platform/base/"}},
    {"platform/io", {"platform/base/", "platform/io/"}},
    {"platform/audio", {"platform/base/", "platform/io/", "platform/audio/"}},
    {"platform/render", {"platform/base/", "platform/io/", "platform/render/"}},
    {"platform/core",
     {"platform/base/", "platform/io/", "platform/audio/", "platform/render/", "platform/core/"}},
};

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Whether `file` (an #include "..." path) may be included on `floor`.
bool allowedOn(const Floor& floor, std::string_view file) {
    const bool gameFloor = !startsWith(floor.folder, "platform/");
    if (gameFloor && (startsWith(file, "platform/") || startsWith(file, "host/"))) return true;
    if (startsWith(file, "app/launch/")) return false;  // the top floor
    for (std::string_view below : floor.standsOn) {
        if (startsWith(file, below)) return true;
    }
    return false;
}

const Floor& floorOf(std::string_view folder) {
    for (const Floor& floor : kFloors) {
        if (folder == floor.folder) return floor;
    }
    ADD_FAILURE() << "no floor " << folder;
    return kFloors[0];
}

// The app/ floor is the folder's own files; app/launch/ is the floor above everything.
std::vector<fs::path> sourcesOf(const Floor& floor) {
    std::vector<fs::path> files;
    const fs::path root = fs::path(MAKEOVER_SOURCE_DIR) / floor.folder;
    const auto keep = [&files](const fs::directory_entry& e) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
    };
    if (std::string_view(floor.folder) == "app") {
        for (const auto& e : fs::directory_iterator(root)) keep(e);
    } else {
        for (const auto& e : fs::recursive_directory_iterator(root)) keep(e);
    }
    return files;
}

// The quoted path of an #include line; empty for a system header or any other line.
std::string_view includedFile(std::string_view line) {
    constexpr std::string_view kInclude = "#include \"";
    if (!startsWith(line, kInclude)) return {};
    line.remove_prefix(kInclude.size());
    return line.substr(0, line.find('"'));
}

TEST(IncludeFloors, NoIncludeRunsBackUpOrAcross) {
    int files = 0;
    for (const Floor& floor : kFloors) {
        for (const fs::path& file : sourcesOf(floor)) {
            ++files;
            std::ifstream in(file);
            for (std::string line; std::getline(in, line);) {
                const std::string_view included = includedFile(line);
                if (included.empty()) continue;
                EXPECT_TRUE(allowedOn(floor, included)) << file << ": " << line;
            }
        }
    }
    EXPECT_GT(files, 40);  // the folders were found
}

// The includes that once tied the screens and the play scenes into a cycle, and their like.
TEST(IncludeFloors, TheFloorsTellTheCycleFromTheWaysDown) {
    const struct {
        const char* floor;
        const char* include;
        bool allowed;
    } cases[] = {
        {"scenes/spa", "screens/HelloWorld.h", false},
        {"scenes/makeup", "screens/Level_Screen.h", false},
        {"screens", "scenes/spa/SpaScene.h", false},
        {"scenes/makeup", "scenes/spa/SpaScene.h", false},
        {"scenes/common", "scenes/dressup/DressUpScene.h", false},
        {"app", "screens/HelloWorld.h", false},
        {"app", "app/launch/Preload.h", false},
        {"screens", "desktop/Program.h", false},
        {"screens", "scenes/common/NodeTable.h", true},
        {"scenes/dressup", "scenes/dressup/DressUpPanel.h", true},
        {"scenes/spa", "app/ScreenRegistry.h", true},
        {"app", "platform/core/Scene.h", true},
        {"platform/render", "platform/core/Node.h", false},
        {"platform/io", "platform/render/Texture.h", false},
        {"platform/audio", "platform/render/Renderer.h", false},
        {"platform/base", "platform/io/Log.h", false},
        {"platform/core", "host/AdCall_Jni.h", false},
        {"platform/core", "app/Screen.h", false},
        {"platform/core", "platform/render/DrawList.h", true},
        {"platform/render", "platform/base/Color.h", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(allowedOn(floorOf(c.floor), c.include), c.allowed)
            << c.floor << ": " << c.include;
    }
}

}  // namespace
