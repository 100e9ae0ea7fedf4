/*
 * Runs the program on a copied script in a temporary folder, and finds out whether offscreen GL
 * works here.
 */
#include "Sessions.h"

#include <filesystem>

#include "platform/render/gl/OffscreenGlContext.h"

namespace desktop_test {

const std::string& offscreenGlMissing() {
    // Tried once per process and then remembered. A failure without a text becomes "no context",
    // because an empty reason means success.
    static const std::string reason = [] {
        std::string error;
        if (pf::OffscreenGlContext::create(16, 16, error)) return std::string();
        return error.empty() ? std::string("no context") : error;
    }();
    return reason;
}

std::unique_ptr<Session> playSession(const std::string& script, SessionOptions options) {
    auto s = std::make_unique<Session>();
    const std::string copy = s->file(script);
    std::filesystem::copy_file(MAKEOVER_SOURCE_DIR "/tests/scripts/" + script, copy);
    s->writable = options.writable.empty() ? s->file("writable") : options.writable;
    std::vector<std::string> args{"--headless", "--script",  copy,          "--log",
                                  "--writable", s->writable, "--resources", MAKEOVER_RESOURCE_DIR};
    args.insert(args.end(), options.extraArguments.begin(), options.extraArguments.end());
    s->run = runProgram(args, s->dir.path());
    // The session owns its folder, so shots and output files last only while the caller keeps it.
    return s;
}

}  // namespace desktop_test
