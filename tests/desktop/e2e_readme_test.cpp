// The program started the way the README's play command starts it: from the repository's
// folder, by the relative path scripts/play.sh names, with its relative resource folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PngFile.h"
#include "Sessions.h"

namespace {

namespace fs = std::filesystem;

// The words of the line of scripts/play.sh that starts the game, without "exec" and "$@".
std::vector<std::string> playCommand() {
    std::ifstream in(MAKEOVER_SOURCE_DIR "/scripts/play.sh");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("exec ", 0) != 0) continue;
        std::istringstream words(line.substr(5));
        std::vector<std::string> command;
        for (std::string w; words >> w;) {
            if (w != "\"$@\"") command.push_back(w);
        }
        return command;
    }
    return {};
}

// The main menu's background sparkles, then the burst of a dress put on.
constexpr const char* kSession = R"(wait 13.8
shot main_menu.png
tap 380 150
wait 5
tap 378 473
wait 2.5
tap 196 246
wait 1.5
tap 700 587
wait 0.3
shot burst.png
quit
)";

std::size_t differingPixels(const std::string& a, const std::string& b) {
    const auto first = desktop_test::readPng(a);
    const auto second = desktop_test::readPng(b);
    if (!first || !second || first->rgba.size() != second->rgba.size()) return 0;
    std::size_t differing = 0;
    for (int y = 0; y < first->height; ++y) {
        for (int x = 0; x < first->width; ++x) {
            if (first->pixel(x, y) != second->pixel(x, y)) ++differing;
        }
    }
    return differing;
}

// A resource folder with every generated file but the particle definitions.
void linkAllButDefinitions(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().extension() != ".plist") {
            fs::create_symlink(entry.path(), to / entry.path().filename());
        }
    }
}

TEST(ReadmeCommandTest, ThePlayCommandAsWrittenFindsEveryParticleDefinition) {
    REQUIRE_OFFSCREEN_GL();
    const std::vector<std::string> written = playCommand();
    ASSERT_EQ(written, (std::vector<std::string>{"build/desktop/makeover", "--resources",
                                                 "build/resources"}))
        << "scripts/play.sh starts the game differently now: update this test";
    const fs::path root = MAKEOVER_SOURCE_DIR;
    if (!fs::is_directory(root / written[2])) {
        GTEST_SKIP() << "no " << written[2] << " in the repository (the main build makes it)";
    }
    // This build's program, by its path from the repository (the written one in build/).
    const std::string program =
        fs::relative(desktop_test::programPath(), root).lexically_normal().string();

    desktop_test::TempDir dir;
    dir.write("session.txt", kSession);
    const std::string script = fs::relative(dir.path() + "/session.txt", root).string();
    const std::vector<std::string> options{"--headless", "--script", script, "--log"};
    auto args = std::vector<std::string>(written.begin() + 1, written.end());
    args.insert(args.end(), options.begin(), options.end());
    const auto run = desktop_test::runProgramAs({program, args, root.string()}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.describe();
    for (const std::string& line : run.lines()) {
        EXPECT_NE(line.rfind("[particles]", 0), 0u) << line;
    }

    // The same session without definitions: what differs is what the particles drew.
    const fs::path bare = fs::path(dir.path()) / "bare";
    linkAllButDefinitions(root / written[2], bare / "resources");
    fs::copy_file(dir.path() + "/session.txt", bare / "session.txt");
    const auto without = desktop_test::runProgramAs(
        {desktop_test::programPath(),
         {"--resources", "bare/resources", "--headless", "--script", "bare/session.txt"},
         dir.path()},
        dir.path());
    ASSERT_EQ(without.exitCode, 0) << without.describe();
    for (const char* shot : {"main_menu.png", "burst.png"}) {
        EXPECT_GT(differingPixels(dir.path() + "/" + shot, (bare / shot).string()), 100u)
            << shot << ": no particles drawn";
    }
}

}  // namespace
