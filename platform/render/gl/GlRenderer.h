#pragma once

#include <memory>

#include "platform/render/Renderer.h"

namespace pf {

class GlBackend;

// How a frame that changes little of the picture is drawn (see GlRenderer).
enum class PartialFrames {
    Off,       // every frame whole
    InWindow,  // only its damage, onto the window, which keeps the last frame
};

// The OpenGL ES 2.0 backend. It draws with the GL context current when it is made (the
// host makes one; OffscreenGlContext gives one without a window) and must be destroyed
// while that context is still current. Without a context, or when its shaders do not
// build, it logs one "render" line saying so and draws nothing; reads then give
// transparent images of the right size.
//
// What it does with a draw list:
// - textures are uploaded on first use (their pixels are then dropped from memory) and
//   freed when Texture::takeReleasedIds() reports them; canvases get a framebuffer with a
//   stencil buffer on first use, cleared to transparent;
// - one draw call per Triangles command; colours are premultiplied; a command's tight
//   shapes (image outlines) are drawn where its texels land one to one on pixels, and its
//   shapes' frames (their quads) elsewhere, so that either way the pixels are the quads';
// - with image copies on, an opaque image that is the first thing drawn into the cleared
//   window, untinted, unclipped and with every texel on one pixel, is copied there
//   (glBlitFramebuffer where the context has OpenGL ES 3) rather than drawn: the same
//   pixels (see GlImageCopy.h);
// - a command that cannot be seen is not drawn: one whose shapes lie outside the target,
//   or wholly under opaque texels of one later axis-aligned quad of the same run of
//   Triangles (see Occlusion.h), or are in clear colour under a blend that keeps the
//   target where the source is clear.
//   Which texels are opaque an image tells by its alpha, read once when it is uploaded,
//   and a canvas by what was done to it: a clear to an opaque colour makes it wholly
//   opaque, a draw whose blend may lower alpha (a brush that erases) takes its bounds away
//   from the opaque box kept for it;
// - SetTarget maps the target's size in units onto its pixels: the window's visible size
//   in design units onto the frame's pixels (the window area set for the frame: the
//   letterbox around it is cleared only, and the frame is then drawn, never copied), a canvas's
//   units 1:1 onto its pixels (canvas pictures are stored bottom-up, the way GL draws them);
// - clip masks are stencil levels (BeginStencil / BeginClipped / EndClip nest); a mask
//   keeps the fragments whose alpha is above its threshold, and a threshold of 1 or more
//   keeps the mask's whole shape, since no alpha is above 1.
//
// - partial frames: the first list of a frame that draws the window alone is compared with
//   the last frame's (FrameDamage); where it changes only a few boxes of the picture, only
//   those are drawn, each box a pass over the commands that may touch it, the scissor
//   keeping it inside (no copies onto the window then), and the rest of the window keeps
//   the last frame's pixels: the picture is the one a whole frame gives. Only where the
//   window keeps its pixels between frames (a pixel buffer, a surface that preserves
//   them); any other drawing onto the window makes the next frame whole.
//
// endFrame() does not present: the host swaps the window's buffers. Draw calls made
// outside a frame (a canvas drawn between frames) count toward the next frame.
class GlRenderer final : public Renderer {
  public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool isReady() const;

    void beginFrame(int pixelWidth, int pixelHeight) override;
    void setWindowArea(const WindowArea& area) override;
    void render(const DrawList& list) override;
    void endFrame() override;
    Image readTarget(const Texture& target) override;
    // Opaque: a window shows colours, not alpha.
    Image readWindow() override;
    size_t drawCallsLastFrame() const override;
    // Draw calls of the last frame that drew tight shapes (for tests and benchmarks).
    size_t tightDrawCallsLastFrame() const;
    // Draw calls of the last frame made as copies onto the window (likewise).
    size_t copiesLastFrame() const;
    // Copies of opaque images onto the window (see above), and opaque images stored in the
    // window's channel order for them. Off by default: on a tile-based GPU (phones) a copy
    // ends the frame's render pass, so the window's pixels go out to memory and come back
    // in; on an immediate-mode GPU or a software rasterizer it saves shading every pixel of
    // a background. Images uploaded before it changes keep their order (they draw the same).
    void setImageCopies(bool on);
    // Commands of the last frame left undrawn since nothing of them could be seen.
    size_t hiddenLastFrame() const;
    // On by default; off, every command is drawn (for comparing pictures).
    void setHiddenLayersSkipped(bool on);
    // Chosen for the window when the renderer is made (see above); Off for comparing
    // pictures.
    void setPartialFrames(PartialFrames partial);
    PartialFrames partialFrames() const;
    // The boxes the last frame drew (0: it was drawn whole).
    size_t damageBoxesLastFrame() const;
    // What the driver supports (GL_MAX_TEXTURE_SIZE, GL_MAX_RENDERBUFFER_SIZE and
    // GL_MAX_VIEWPORT_DIMS), asked once.
    int largestTargetSide() const override { return largestTargetSide_; }

  private:
    std::unique_ptr<GlBackend> backend_;
    int largestTargetSide_ = kLargestTargetSideWithoutDriver;
};

}  // namespace pf
