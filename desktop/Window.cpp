#include "desktop/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/render/gl/GlWindowPixels.h"

namespace desktop {

namespace {

// 3:4 and as tall as fits comfortably on the primary display.
void defaultSize(int& w, int& h) {
    SDL_Rect usable{0, 0, 768, 1024};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        usable = {0, 0, 768, 1024};
    }
    h = std::min(1024, static_cast<int>(static_cast<float>(usable.h) * 0.92f));
    w = h * 3 / 4;
}

void requestSurface(const pf::SurfaceAttributes& s) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, s.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, s.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, s.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, s.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, s.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, s.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, s.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, s.samples);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// On X11, SDL reaches OpenGL ES through GLX unless asked for EGL. Through EGL the window
// can keep its pixels from one frame to the next, so that a frame draws only what changed
// (GLX cannot say what a swap leaves); where EGL gives no window or context, GLX is tried.
bool prefersEgl(bool headless) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !headless && driver != nullptr && std::strcmp(driver, "x11") == 0;
}

}  // namespace

std::unique_ptr<Window> Window::open(const Config& config, std::string& error) {
    int w = config.width;
    int h = config.height;
    if (w == 0 || h == 0) {
        if (config.headless) {
            w = 768;
            h = 1024;
        } else {
            defaultSize(w, h);
        }
    }
    requestSurface(config.surface);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!config.headless) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

    std::unique_ptr<Window> window(new Window());
    window->headless_ = config.headless;
    const bool egl = prefersEgl(config.headless);
    if (egl) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    bool made = window->create(w, h, flags, error);
    if (!made && egl) {
        SDL_Log("no window through EGL (%s); trying GLX", error.c_str());
        window->destroy();
        // SDL keeps to the way it first loaded OpenGL until its video is started again,
        // which forgets the surface asked for.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        made = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (made) {
            requestSurface(config.surface);
            made = window->create(w, h, flags, error);
        }
    }
    if (!made) return nullptr;
    if (!config.headless) {
        window->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
        if (!window->vsync_) SDL_Log("vsync is not available; frames are paced by the clock");
        pf::keepGlWindowPixels();
    }
    return window;
}

bool Window::create(int width, int height, unsigned flags, std::string& error) {
    window_ = SDL_CreateWindow("Makeover", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error = std::string("cannot get an OpenGL ES 2.0 context: ") + SDL_GetError();
        return false;
    }
    return true;
}

void Window::destroy() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

Window::~Window() {
    destroy();
}

void Window::drawableSize(int& w, int& h) const {
    SDL_GL_GetDrawableSize(window_, &w, &h);
}

void Window::resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

float Window::pixelRatio() const {
    int ww = 0;
    int wh = 0;
    int dw = 0;
    int dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
}

// Headless, nothing paces the frames: swapping an offscreen surface returns at once, and a
// driver that draws on threads of its own (Mesa's llvmpipe) queues frame after frame behind
// the one being built, hundreds of them, so that memory grows by hundreds of megabytes and
// the first read-back waits seconds for the backlog. Waiting for the drawing every few
// frames bounds what is queued as a display's swap would. Waiting at every frame bounds it
// as well but costs about a third more CPU time with llvmpipe, whose threads then go to
// sleep and wake up for every frame; every fourth costs little, and a shot then waits for
// three frames at most.
void Window::present() {
    SDL_GL_SwapWindow(window_);
    if (!headless_) return;
    if (++framesQueued_ >= kFramesInFlight) {
        glFinish();
        framesQueued_ = 0;
    }
}

}  // namespace desktop
