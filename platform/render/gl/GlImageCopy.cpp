#include "platform/render/gl/GlImageCopy.h"

#include <GLES2/gl2ext.h>

#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/render/gl/GlLimits.h"

#ifndef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#endif

namespace pf {

namespace {

// A frame's corners as the draw list makes them: bottom-left, bottom-right, top-right,
// top-left. For the copy only the bottom-left and top-right corners matter.
constexpr int kBottomLeft = 0;
constexpr int kTopRight = 2;

GLint whole(float value) {
    return static_cast<GLint>(std::lround(value));
}

}  // namespace

bool canCopyImages() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return glesMajorVersion() >= 3;
#endif
}

bool framebufferIsBgra() {
    GLint format = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    return format == GL_BGRA_EXT && glHasExtension("GL_EXT_texture_format_BGRA8888");
}

void copyFrames(const DrawList& list, const DrawCommand& c, GLuint source, int textureWidth,
                int textureHeight, float pixelsPerUnitX, float pixelsPerUnitY) {
#ifdef __EMSCRIPTEN__
    (void)list, (void)c, (void)source, (void)textureWidth, (void)textureHeight;
    (void)pixelsPerUnitX, (void)pixelsPerUnitY;
#else
    GLint drawFramebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    const auto& frames = list.frames();
    const auto texelsX = static_cast<float>(textureWidth);
    const auto texelsY = static_cast<float>(textureHeight);
    for (std::uint32_t f = c.firstFrame; f < c.firstFrame + c.frameCount; ++f) {
        const Vertex& low = frames[size_t{f} * 4 + kBottomLeft];
        const Vertex& high = frames[size_t{f} * 4 + kTopRight];
        // The texture's row 0 is the image's top (v = 0), and row 0 of a framebuffer is
        // its bottom: the copy goes from the bottom corner's texel row to the top's.
        glBlitFramebuffer(whole(low.u * texelsX), whole(low.v * texelsY), whole(high.u * texelsX),
                          whole(high.v * texelsY), whole(low.x * pixelsPerUnitX),
                          whole(low.y * pixelsPerUnitY), whole(high.x * pixelsPerUnitX),
                          whole(high.y * pixelsPerUnitY), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawFramebuffer));
#endif
}

}  // namespace pf
