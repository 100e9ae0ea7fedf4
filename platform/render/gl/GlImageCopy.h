#pragma once

#include <GLES2/gl2.h>

namespace pf {

class DrawList;
struct DrawCommand;

// Opaque images copied onto the window instead of drawn.
//
// Where every texel of an opaque, untinted image lands on one whole pixel and replaces it,
// a framebuffer copy (glBlitFramebuffer, OpenGL ES 3) writes exactly the pixels the quad
// would. An immediate-mode GPU does either at much the same cost (a tile-based one would
// split its render pass: see GlRenderer::setImageCopies); a software rasterizer shades
// each pixel of the quad but turns the copy into a memory copy when the image is stored in
// the window's own channel order: a full-screen background costs a fifteenth of drawing it.

// How a command's texture meets the target: its size in texels, the target's pixels per unit.
struct CopyScale {
    int texelsX, texelsY;
    float pixelsPerUnitX, pixelsPerUnitY;
};

// The context can copy between framebuffers (OpenGL ES 3 or later, its copy's entry point
// found at run time; never in WebGL 1). An OpenGL ES 2.0 context draws the images instead.
bool canCopyImages();
// The bound framebuffer keeps its pixels blue first and textures can be stored so.
bool framebufferIsBgra();

// Copies each frame (quad) of the Triangles command `c` from `source`, a framebuffer
// reading the command's texture, into the bound draw framebuffer: texel rectangles onto
// pixel rectangles, mirrored as the frames are. Only for frames that map texels onto
// pixels one to one (mapsTexelsOntoPixels); draws nothing where canCopyImages() is false.
void copyFrames(const DrawList& list, const DrawCommand& c, GLuint source, const CopyScale& scale);

// Whether copying the frames of `c` (as copyFrames does) writes every pixel of a target of
// `targetWidth` x `targetHeight` pixels.
bool copiesCoverTarget(const DrawList& list, const DrawCommand& c, const CopyScale& scale,
                       int targetWidth, int targetHeight);

}  // namespace pf
