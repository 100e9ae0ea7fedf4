#pragma once

namespace pf {

// What the window's framebuffer holds at the start of a frame, for drawing only what
// changed since the last one.
enum class GlWindowPixels {
    Kept,  // the last frame's pixels (a pixel buffer, or a surface that preserves them)
    Lost,  // anything (a swapped window)
};

// Asks EGL about the surface being drawn, or in a browser the WebGL context (a canvas
// loses its pixels when the page shows them unless its context preserves them).
GlWindowPixels glWindowPixels();

// Asks EGL to keep the pixels of the window surface being drawn from one swap to the next,
// where its configuration allows it (then only what changed need be drawn), and says
// whether they are kept now. Nothing is asked of a surface that is not EGL's (a browser's
// canvas is made to keep them or not when its context is made).
bool keepGlWindowPixels();

}  // namespace pf
