// The desktop window on X11 (an X server of the test's own) keeps its pixels from one frame
// to the next, so that a frame draws only what changed, and the pictures are those of
// frames drawn whole: the same session played where the window loses its pixels (SDL
// asked for GLX, which cannot say what a swap leaves, or left without EGL) gives the same
// shots, byte for byte.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PngFile.h"
#include "ProgramRun.h"
#include "TempDir.h"
#include "XServer.h"
#include "desktop/Window.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindowPixels.h"

namespace {

// Opens the desktop window on `display` and says on standard error what fails; exits 0 when
// the window keeps its pixels and a renderer made there draws in boxes. It leaves by _Exit:
// SDL's video and the GL driver behind it leak a little at exit, from libraries already
// unloaded by then, which the leak checker of a sanitizer build would report (the tests
// that run the program turn its leak check off for the same reason).
[[noreturn]] void openWindowAndExit(const std::string& display) {
    ::setenv("DISPLAY", display.c_str(), 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        std::_Exit(1);
    }
    std::string error;
    desktop::Window::Config config;
    config.width = 300;
    config.height = 400;
    auto window = desktop::Window::open(config, error);
    if (window == nullptr) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        std::_Exit(1);
    }
    if (pf::glWindowPixels() != pf::GlWindowPixels::Kept) {
        std::fprintf(stderr, "the window loses its pixels\n");
        std::_Exit(1);
    }
    pf::GlRenderer renderer;
    if (renderer.partialFrames() != pf::PartialFrames::InWindow) {
        std::fprintf(stderr, "the renderer draws every frame whole\n");
        std::_Exit(1);
    }
    std::_Exit(0);
}

TEST(WindowPixelsTest, TheWindowKeepsItsPixelsSoThatFramesDrawOnlyWhatChanged) {
    ASSERT_TRUE(desktop_test::onPath("Xvfb")) << "Xvfb is missing: scripts/deps.sh installs it";
    desktop_test::TempDir dir;
    desktop_test::XServer server("800x800x24", dir.path() + "/xvfb");
    ASSERT_TRUE(server.running());
    const std::string variable = server.displayVariable();
    const std::string display = variable.substr(variable.find('=') + 1);
    GTEST_FLAG_SET(death_test_style, "fast");  // the X server stays the parent's
    EXPECT_EXIT(openWindowAndExit(display), ::testing::ExitedWithCode(0), "");
}

// The main menu while its sparkles twinkle and its button pulses: a shot every few frames.
std::string sparklingMenuScript() {
    std::string script = "wait 10\n";
    for (int i = 0; i < 12; ++i) {
        script += "wait 0.07\nshot menu_" + std::to_string(i) + ".png\n";
    }
    return script + "quit\n";
}

TEST(WindowPixelsTest, FramesDrawnWhereTheyChangeGiveThePicturesOfFramesDrawnWhole) {
    ASSERT_TRUE(desktop_test::onPath("Xvfb")) << "Xvfb is missing: scripts/deps.sh installs it";
    desktop_test::TempDir dir;
    desktop_test::XServer server("1000x1000x24", dir.path() + "/xvfb");
    ASSERT_TRUE(server.running());
    struct Way {
        const char* folder;
        std::vector<std::string> env;
    };
    const std::string display = server.displayVariable();
    const Way ways[] = {
        {"kept", {display, "SDL_AUDIODRIVER=dummy"}},
        {"whole", {display, "SDL_AUDIODRIVER=dummy", "SDL_VIDEO_X11_FORCE_EGL=0"}},
        // No EGL to be had: the program opens its window through GLX instead.
        {"without EGL",
         {display, "SDL_AUDIODRIVER=dummy", "SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so"}},
    };
    for (const Way& way : ways) {
        const std::string folder = dir.path() + "/" + way.folder;
        std::filesystem::create_directories(folder);
        const std::string script =
            dir.write(std::string(way.folder) + "/menu.txt", sparklingMenuScript());
        const desktop_test::ProgramRun run =
            desktop_test::runCommand({desktop_test::programPath(), "--script", script, "--size",
                                      "600x800", "--writable", folder},
                                     folder, way.env);
        ASSERT_EQ(run.exitCode, 0) << way.folder << ": " << run.describe();
    }
    for (int i = 0; i < 12; ++i) {
        const std::string shot = "/menu_" + std::to_string(i) + ".png";
        const auto kept = desktop_test::readBytes(dir.path() + "/kept" + shot);
        ASSERT_FALSE(kept.empty()) << shot;
        for (const char* other : {"whole", "without EGL"}) {
            EXPECT_EQ(kept, desktop_test::readBytes(dir.path() + "/" + other + shot))
                << shot << " differs " << other;
        }
    }
}

}  // namespace
