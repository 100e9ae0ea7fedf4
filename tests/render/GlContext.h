#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/render/gl/OffscreenGlContext.h"

namespace render_test {

// The test program's one offscreen OpenGL ES context: a 768 x 1024 pbuffer is the window.
inline constexpr int kWindowWidth = 768;
inline constexpr int kWindowHeight = 1024;

// Made current on first use; null when this machine cannot give one (see unavailableReason).
pf::OffscreenGlContext* glContext();
const std::string& glUnavailableReason();

}  // namespace render_test

// Skips the test, saying why, when no GL context can be had (no Mesa EGL driver).
#define REQUIRE_GL_CONTEXT()                                                                   \
    do {                                                                                       \
        if (render_test::glContext() == nullptr) {                                             \
            GTEST_SKIP() << "no OpenGL ES 2.0 context: " << render_test::glUnavailableReason() \
                         << " (install libegl-mesa0 and libgl1-mesa-dri to run it)";           \
        }                                                                                      \
    } while (false)
