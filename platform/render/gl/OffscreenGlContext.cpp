#include "platform/render/gl/OffscreenGlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace pf {

namespace {

bool hasClientExtension(const char* name) {
    const char* all = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    // EGL returns null here when it does not support client extensions, which counts as not having
    // this one.
    return all != nullptr && std::strstr(all, name) != nullptr;
}

// The surfaceless platform needs neither X nor Wayland nor a GPU device node.
EGLDisplay openDisplay() {
    if (hasClientExtension("EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        // A missing entry point or a refused display falls through to the default display below.
        if (getPlatformDisplay != nullptr) {
            EGLDisplay d =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (d != EGL_NO_DISPLAY) return d;
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

std::string eglFailure(const char* what) {
    char text[96];
    // eglGetError() describes this thread's latest EGL call, so the text must be built before
    // another one is made. That is why create() fills `error` before returning, when the
    // destructor makes EGL calls of its own.
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%04X)", what,
                  static_cast<unsigned>(eglGetError()));
    return text;
}

}  // namespace

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::create(int width, int height,
                                                               std::string& error) {
    std::unique_ptr<OffscreenGlContext> c(new OffscreenGlContext());
    EGLDisplay display = openDisplay();
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) != EGL_TRUE) {
        error = eglFailure("eglInitialize");
        return nullptr;
    }
    c->display_ = display;
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
        error = eglFailure("eglBindAPI(OpenGL ES)");
        return nullptr;
    }
    // clang-format off
    const EGLint configAttributes[] = {
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_STENCIL_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display, configAttributes, &config, 1, &count) != EGL_TRUE || count < 1) {
        error = "no EGL config with RGBA8, stencil 8 and OpenGL ES 2.0 pbuffers";
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    c->context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (c->context_ == EGL_NO_CONTEXT) {
        c->context_ = nullptr;
        error = eglFailure("eglCreateContext(OpenGL ES 2.0)");
        return nullptr;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    c->surface_ = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (c->surface_ == EGL_NO_SURFACE) {
        c->surface_ = nullptr;
        error = eglFailure("eglCreatePbufferSurface");
        return nullptr;
    }
    c->config_ = config;
    c->width_ = width;
    c->height_ = height;
    if (!c->makeCurrent()) {
        error = eglFailure("eglMakeCurrent");
        return nullptr;
    }
    return c;
}

bool OffscreenGlContext::resize(int width, int height, std::string& error) {
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display_, config_, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) {
        error = eglFailure("eglCreatePbufferSurface");
        return false;
    }
    if (eglMakeCurrent(display_, surface, surface, context_) != EGL_TRUE) {
        error = eglFailure("eglMakeCurrent");
        eglDestroySurface(display_, surface);
        return false;
    }
    eglDestroySurface(display_, surface_);
    surface_ = surface;
    width_ = width;
    height_ = height;
    return true;
}

OffscreenGlContext::~OffscreenGlContext() {
    if (display_ == nullptr) return;
    // The display stays initialised: other contexts of this process may share it.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // The context was unbound first because EGL puts off destroying a surface or context that is
    // still current.
    if (surface_ != nullptr) eglDestroySurface(display_, surface_);
    if (context_ != nullptr) eglDestroyContext(display_, context_);
}

bool OffscreenGlContext::makeCurrent() {
    // The pbuffer is both the draw and the read surface, so reads see what was drawn.
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

void OffscreenGlContext::releaseCurrent() {
    // Being static, this has no object to ask, so it takes the display from the thread's current
    // context; without one there is nothing to release.
    EGLDisplay display = eglGetCurrentDisplay();
    if (display != EGL_NO_DISPLAY) {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
}

}  // namespace pf
