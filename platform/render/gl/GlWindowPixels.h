#pragma once

#include <GLES2/gl2.h>

namespace pf {

// What the window's framebuffer holds at the start of a frame, for drawing only what
// changed since the last one.
enum class GlWindowPixels {
    Kept,    // the last frame's pixels (a pixel buffer, or a surface that preserves them)
    Lost,    // anything (a swapped window): a kept picture of the same format can stand in
    Unlike,  // anything, in a format (multisampled, or not 8 bits a colour) a picture of
             // ours would blend otherwise
};

// Asks EGL about the surface being drawn (not in a browser, where the page gives the
// context: a canvas loses its pixels when the page shows them) and GL about
// `windowFramebuffer`'s format.
GlWindowPixels glWindowPixels(GLuint windowFramebuffer);

}  // namespace pf
