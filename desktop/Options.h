#pragma once

#include <optional>
#include <string>

namespace desktop {

// Command line of the desktop program (see README.md).
struct Options {
    int width = 0;  // 0 = choose: 3:4 fitted to the display, or 768 x 1024 headless
    int height = 0;
    bool headless = false;
    bool log = false;
    bool quads = false;       // every sprite drawn as its full quad, none copied or
                              // left out as hidden (comparing)
    bool everyFrame = false;  // draw frames that show nothing new too
    std::string script;
    std::string resources;
    std::string writable;
};

// Parses argv; on a bad argument returns nullopt and sets `error` to a message for the user.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error);

const char* usage();

}  // namespace desktop
