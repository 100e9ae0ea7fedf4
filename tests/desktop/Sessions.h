#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempDir.h"

namespace desktop_test {

// Why this machine cannot give the program an offscreen OpenGL ES context ("" when it can).
const std::string& offscreenGlMissing();

// One headless run of a session script of tests/scripts, in a folder of its own: the
// script is copied there (so its shots land there too), the home folder is there and the
// game's writable folder is its "writable" subfolder unless another is given.
struct Session {
    TempDir dir;
    std::string writable;
    ProgramRun run;

    std::string file(const std::string& name) const { return dir.path() + "/" + name; }
};

struct SessionOptions {
    std::vector<std::string> extraArguments;
    std::string writable;  // "" = the session folder's "writable"
};

std::unique_ptr<Session> playSession(const std::string& script, SessionOptions options = {});

}  // namespace desktop_test

// Skips the test, saying why, when no offscreen GL context can be had at all.
#define REQUIRE_OFFSCREEN_GL()                                                         \
    do {                                                                               \
        if (!desktop_test::offscreenGlMissing().empty()) {                             \
            GTEST_SKIP() << "no offscreen OpenGL ES 2.0 context on this machine: "     \
                         << desktop_test::offscreenGlMissing()                         \
                         << " (the program draws headless through Mesa's EGL driver)"; \
        }                                                                              \
    } while (false)
