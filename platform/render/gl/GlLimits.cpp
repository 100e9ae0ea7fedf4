#include "platform/render/gl/GlLimits.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace pf {

int glLargestTargetSide() {
    GLint texture = 0;
    GLint renderbuffer = 0;
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    return std::max(0, std::min({texture, renderbuffer, viewport[0], viewport[1]}));
}

}  // namespace pf
