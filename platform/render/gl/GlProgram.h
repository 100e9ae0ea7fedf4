#pragma once

#include <GLES2/gl2.h>

#include <optional>

#include "platform/render/gl/GlShaders.h"

namespace pf {

// Vertex attribute slots shared by every program (bound before linking).
enum GlAttribute : GLuint { kAttribPosition = 0, kAttribTexCoord = 1, kAttribColor = 2 };

// A linked shader program and the uniforms the renderer sets.
struct GlProgram {
    GLuint id = 0;
    GLint projection = -1;      // vec4: xy scale, zw offset from target units to clip space
    GLint texture = -1;         // sampler2D, unit 0
    GLint alphaThreshold = -1;  // float; -1 when the program has no alpha test

    // Compiles (each source after its dialect's preamble) and links; on failure logs one
    // "render" line with the driver's message and returns nothing.
    static std::optional<GlProgram> build(const char* name, const glsl::Dialect& dialect,
                                          const char* vertexSource, const char* fragmentSource);
    void destroy();
};

}  // namespace pf
