#include "platform/render/gl/GlImageCopy.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/render/gl/GlLimits.h"

#ifndef __EMSCRIPTEN__
#include <EGL/egl.h>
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

// A frame's copy: texel rectangle (x0, y0)-(x1, y1) onto pixel rectangle, each from the
// bottom-left corner to the top-right one, so that the copy mirrors as the frame does.
struct FrameCopy {
    GLint texel[4];
    GLint pixel[4];
};

FrameCopy copyOf(const DrawList& list, std::uint32_t frame, const CopyScale& s) {
    const Vertex& low = list.frames()[size_t{frame} * 4 + kBottomLeft];
    const Vertex& high = list.frames()[size_t{frame} * 4 + kTopRight];
    const auto texelsX = static_cast<float>(s.texelsX);
    const auto texelsY = static_cast<float>(s.texelsY);
    // The texture's row 0 is the image's top (v = 0), and row 0 of a framebuffer is its
    // bottom: the copy goes from the bottom corner's texel row to the top's.
    return {{whole(low.u * texelsX), whole(low.v * texelsY), whole(high.u * texelsX),
             whole(high.v * texelsY)},
            {whole(low.x * s.pixelsPerUnitX), whole(low.y * s.pixelsPerUnitY),
             whole(high.x * s.pixelsPerUnitX), whole(high.y * s.pixelsPerUnitY)}};
}

#ifndef __EMSCRIPTEN__
// The copy is OpenGL ES 3's; the library links OpenGL ES 2.0 alone, so that it loads where
// only that is (a phone's libGLESv2 has no ES 3 functions), and asks the context for the
// copy's entry point when it has ES 3. Unevaluated here: the type costs no link.
using BlitFramebuffer = decltype(&glBlitFramebuffer);

// The same for every context of the process's driver: asked once.
BlitFramebuffer blitFramebuffer() {
    static const auto blit =
        reinterpret_cast<BlitFramebuffer>(eglGetProcAddress("glBlitFramebuffer"));
    return blit;
}
#endif

}  // namespace

bool canCopyImages() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return glesMajorVersion() >= 3 && blitFramebuffer() != nullptr;
#endif
}

bool framebufferIsBgra() {
    GLint format = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    return format == GL_BGRA_EXT && glHasExtension("GL_EXT_texture_format_BGRA8888");
}

bool copiesCoverTarget(const DrawList& list, const DrawCommand& c, const CopyScale& scale,
                       int targetWidth, int targetHeight) {
    for (std::uint32_t f = c.firstFrame; f < c.firstFrame + c.frameCount; ++f) {
        const FrameCopy copy = copyOf(list, f, scale);
        const GLint* p = copy.pixel;
        if (std::min(p[0], p[2]) <= 0 && std::min(p[1], p[3]) <= 0 &&
            std::max(p[0], p[2]) >= targetWidth && std::max(p[1], p[3]) >= targetHeight) {
            return true;
        }
    }
    return false;
}

void copyFrames(const DrawList& list, const DrawCommand& c, GLuint source, const CopyScale& scale) {
#ifdef __EMSCRIPTEN__
    (void)list, (void)c, (void)source, (void)scale;
#else
    const BlitFramebuffer blit = blitFramebuffer();
    if (blit == nullptr) return;
    GLint drawFramebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    for (std::uint32_t f = c.firstFrame; f < c.firstFrame + c.frameCount; ++f) {
        const FrameCopy copy = copyOf(list, f, scale);
        const GLint* t = copy.texel;
        const GLint* p = copy.pixel;
        blit(t[0], t[1], t[2], t[3], p[0], p[1], p[2], p[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawFramebuffer));
#endif
}

}  // namespace pf
