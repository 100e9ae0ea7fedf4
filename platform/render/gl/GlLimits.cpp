/*
 * Asks the driver about the current GL context on each call, caching nothing, and falls back to 0
 * or false when no usable answer comes.
 */
#include "platform/render/gl/GlLimits.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace pf {

int glLargestTargetSide() {
    GLint texture = 0;
    GLint renderbuffer = 0;
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    // A value that a query leaves untouched is still 0 and makes the result 0. Limits of 8192,
    // 4096 and 16384 by 16384 give 4096.
    return std::max(0, std::min({texture, renderbuffer, viewport[0], viewport[1]}));
}

int glesMajorVersion() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    // "OpenGL ES 3.2" gives 3, while a string that begins differently gives 0.
    if (version == nullptr || std::sscanf(version, "OpenGL ES %d", &major) != 1) return 0;
    return major;
}

bool glHasExtension(const char* extension) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (all == nullptr) return false;
    const std::string_view names(all);
    const std::string_view wanted(extension);
    // Whole names only: one extension's name can begin another's.
    for (size_t at = names.find(wanted); at != std::string_view::npos;
         at = names.find(wanted, at + 1)) {
        const size_t end = at + wanted.size();
        if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ')) {
            return true;
        }
    }
    return false;
}

}  // namespace pf
