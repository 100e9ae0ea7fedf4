#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace script {

// One command of a scripted session. Coordinates in design units, times in seconds.
struct ScriptCommand {
    enum class Kind { Wait, Tap, Down, Move, Up, Drag, KeyBack, Shot, Quit, Size };
    Kind kind = Kind::Wait;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // size: the new width and height in pixels in x1, y1
    double seconds = 0;
    std::string file;  // shot: output path, already resolved against the script's folder
    int line = 0;
};

struct Script {
    std::string path;
    std::vector<ScriptCommand> commands;
};

// The window sizes a script may ask for, in pixels (as the program's --size).
inline constexpr int kSmallestSide = 16;
inline constexpr int kLargestSide = 16384;

// A session of a million commands is still far smaller; a file that never ends (a device)
// stops being read here.
inline constexpr std::size_t kMostScriptBytes = 8u << 20;

// Parses a script's text. On a malformed line returns nullopt and sets `error` to
// "FILE:LINE: what is wrong".
std::optional<Script> parseScript(const std::string& text, const std::string& path,
                                  std::string& error);
std::optional<Script> loadScript(const std::string& path, std::string& error);

}  // namespace script
