#include "platform/render/gl/GlWindowPixels.h"

#ifndef __EMSCRIPTEN__
#include <EGL/egl.h>
#endif

namespace pf {

namespace {

constexpr GLint kColourBits = 8;

bool keepsPixels() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint behaviour = 0;
    if (eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
        behaviour == EGL_BUFFER_PRESERVED) {
        return true;
    }
    // Only a pixel buffer answers this (a window or pixmap leaves the value as it was);
    // swapping a pixel buffer does nothing, so its pixels stay.
    constexpr EGLint kUnanswered = -1;
    EGLint largest = kUnanswered;
    return eglQuerySurface(display, surface, EGL_LARGEST_PBUFFER, &largest) == EGL_TRUE &&
           largest != kUnanswered;
#endif
}

bool eightBitColours(GLuint windowFramebuffer) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
    GLint red = 0, green = 0, blue = 0, alpha = 0, samples = 0;
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_GREEN_BITS, &green);
    glGetIntegerv(GL_BLUE_BITS, &blue);
    glGetIntegerv(GL_ALPHA_BITS, &alpha);
    glGetIntegerv(GL_SAMPLES, &samples);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return red == kColourBits && green == kColourBits && blue == kColourBits &&
           (alpha == kColourBits || alpha == 0) && samples == 0;
}

}  // namespace

GlWindowPixels glWindowPixels(GLuint windowFramebuffer) {
    if (keepsPixels()) return GlWindowPixels::Kept;
    return eightBitColours(windowFramebuffer) ? GlWindowPixels::Lost : GlWindowPixels::Unlike;
}

}  // namespace pf
