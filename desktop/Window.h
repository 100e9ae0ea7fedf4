#pragma once

#include <memory>
#include <string>

#include "platform/core/Application.h"

struct SDL_Window;

namespace desktop {

// The game's window with an OpenGL ES 2.0 context. Headless, it is a window of SDL's
// offscreen video driver: same GL, no display.
class Window {
  public:
    struct Config {
        int width = 0;  // pixels; 0 = 3:4 fitted to the display (768 x 1024 headless)
        int height = 0;
        bool headless = false;
        pf::SurfaceAttributes surface;
    };

    // Null (with `error` set) when no window or GL context can be had.
    static std::unique_ptr<Window> open(const Config& config, std::string& error);
    ~Window();

    // Drawable size in pixels (larger than the window size on high-DPI displays).
    void drawableSize(int& w, int& h) const;
    // Ratio of drawable pixels to window coordinates (mouse events come in the latter).
    float pixelRatio() const;
    // Gives the window a new size in window coordinates (a script's `size`).
    void resize(int width, int height);
    // Shows the frame drawn; headless, waits until it is drawn (see Window.cpp).
    void present();
    // True when presenting waits for the display (no tearing, no busy loop).
    bool hasVsync() const { return vsync_; }
    SDL_Window* handle() const { return window_; }

  private:
    Window() = default;
    // Opens the window and its context; false, with `error` set, when either fails.
    bool create(int width, int height, unsigned flags, std::string& error);
    void destroy();
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    bool headless_ = false;
    // Headless: frames presented since the driver last finished drawing (see present()).
    static constexpr int kFramesInFlight = 4;
    int framesQueued_ = 0;
};

}  // namespace desktop
