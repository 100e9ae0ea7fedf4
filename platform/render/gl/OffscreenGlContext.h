#pragma once

#include <memory>
#include <string>

namespace pf {

// An OpenGL ES 2.0 context with no window, drawing into a pbuffer of width x height pixels
// (the "window" target). Made through EGL on Mesa's surfaceless platform when the driver
// has it (no display server needed), else on EGL's default display. Used by tests and
// benchmarks; the game's own context comes from its host.
class OffscreenGlContext {
  public:
    // Null when no context can be had; `error` then says what failed.
    static std::unique_ptr<OffscreenGlContext> create(int width, int height, std::string& error);
    ~OffscreenGlContext();
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

    bool makeCurrent();
    // A new pbuffer of width x height for the same context, made current (a surface that
    // changed size); false, keeping the old one, when it cannot be had.
    bool resize(int width, int height, std::string& error);
    // Leaves this thread with no current context (to see how code copes without one).
    static void releaseCurrent();
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    OffscreenGlContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    void* config_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace pf
