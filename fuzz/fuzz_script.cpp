// libFuzzer target: the scripted-session parser on any text (a script may come from a file
// or, on the web page, from a URL). A script is either read whole, or refused with
// "FILE:LINE: what is wrong"; every command read can be played: finite numbers, times from
// 0 to an hour, points within +-10,000,000, a file name for each shot.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "script/Script.h"

namespace {

constexpr const char* kPath = "/fuzz/session.txt";

bool playable(const script::ScriptCommand& c) {
    using Kind = script::ScriptCommand::Kind;
    for (const double v : {double(c.x1), double(c.y1), double(c.x2), double(c.y2)}) {
        if (!std::isfinite(v) || std::fabs(v) > 1e7) return false;
    }
    if (!std::isfinite(c.seconds) || c.seconds < 0 || c.seconds > 3600) return false;
    if (c.kind == Kind::Shot && c.file.empty()) return false;
    return c.line >= 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = script::parseScript(text, kPath, error);
    if (!script) {
        if (error.rfind(std::string(kPath) + ":", 0) != 0) __builtin_trap();  // must say where
        return 0;
    }
    for (const script::ScriptCommand& c : script->commands) {
        if (!playable(c)) __builtin_trap();
    }
    return 0;
}
