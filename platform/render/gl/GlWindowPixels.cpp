#include "platform/render/gl/GlWindowPixels.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#else
#include <EGL/egl.h>
#endif

namespace pf {

namespace {

bool keepsPixels() {
#ifdef __EMSCRIPTEN__
    // A canvas keeps its pixels after the page shows them only when its context was made
    // to preserve its drawing buffer.
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_get_current_context();
    EmscriptenWebGLContextAttributes attributes;
    return context > 0 &&
           emscripten_webgl_get_context_attributes(context, &attributes) ==
               EMSCRIPTEN_RESULT_SUCCESS &&
           attributes.preserveDrawingBuffer;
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

}  // namespace

GlWindowPixels glWindowPixels() {
    return keepsPixels() ? GlWindowPixels::Kept : GlWindowPixels::Lost;
}

bool keepGlWindowPixels() {
#ifndef __EMSCRIPTEN__
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint id = 0;
    EGLint found = 0;
    EGLConfig config = nullptr;
    EGLint types = 0;
    if (eglQuerySurface(display, surface, EGL_CONFIG_ID, &id) != EGL_TRUE) return false;
    const EGLint byId[] = {EGL_CONFIG_ID, id, EGL_NONE};
    if (eglChooseConfig(display, byId, &config, 1, &found) != EGL_TRUE || found != 1 ||
        eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &types) != EGL_TRUE ||
        (types & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) == 0) {
        return keepsPixels();
    }
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
#endif
    return keepsPixels();
}

}  // namespace pf
