#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/Occlusion.h"
#include "platform/render/WindowArea.h"
#include "platform/render/gl/GlGeometry.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlStencilClip.h"
#include "platform/render/gl/GlTextureStore.h"

namespace pf {

// Everything GlRenderer keeps in GL, and the execution of draw commands.
class GlBackend {
  public:
    // Null (after one "render" line) without a current context or when shaders fail.
    static std::unique_ptr<GlBackend> create();
    ~GlBackend();

    void beginFrame(int pixelWidth, int pixelHeight);
    // Where the next frames' window target goes; an area that is empty or not inside the
    // window means the whole window.
    void setWindowArea(const WindowArea& area) { askedArea_ = area; }
    void run(const DrawList& list);
    void endFrame();
    // Reads back a canvas or the window and leaves the current target bound again.
    Image readTarget(const Texture& target);
    Image readWindow();
    size_t drawCallsLastFrame() const { return drawCallsLastFrame_; }
    size_t tightDrawCallsLastFrame() const { return tightDrawCallsLastFrame_; }
    size_t copiesLastFrame() const { return copiesLastFrame_; }
    size_t hiddenLastFrame() const { return hiddenLastFrame_; }
    // See GlRenderer::setImageCopies and setHiddenLayersSkipped.
    void setImageCopies(bool on);
    // A frame after either changes is drawn whole, so that what it counts is all the
    // setting's.
    void setHiddenLayersSkipped(bool on) {
        skipsHidden_ = on;
        damage_.forget();
    }
    // See GlRenderer::setPartialFrames.
    using Partial = PartialFrames;
    void setPartialFrames(Partial partial);
    Partial partialFrames() const { return partial_; }
    // How the window takes partial frames, as far as the backend can tell.
    Partial partialFramesForWindow() const;
    // Boxes drawn by the last frame; 0 when it was drawn whole.
    size_t damageBoxesLastFrame() const { return damageBoxesLastFrame_; }

  private:
    GlBackend() = default;
    // In the first dialect the context takes (ESSL 3.00 without perspective, else 1.00).
    bool buildPrograms();
    bool buildPrograms(const glsl::Dialect& dialect);
    void applyFixedState();
    void setTarget(const DrawCommand& c);
    void bindCurrentTarget();
    void clear(Color4F color);
    // Clears the window's depth and stencil, and its colour to opaque black if `colour`.
    void clearWindow(bool colour);
    void clearPendingWindow();
    // Runs the commands of `list`; with `within`, only Triangles that may touch those
    // pixels of the window target (the scissor keeps the rest) (GlBackendFrames.cpp).
    void runCommands(const DrawList& list, const PixelBox* within);
    // The frame's list for the window: whole, or only its damage (GlBackendFrames.cpp).
    void runFrame(const DrawList& list);
    void runDamaged(const DrawList& list, const std::vector<PixelBox>& boxes);
    void noteCanvasesDrawn(const DrawList& list);
    OcclusionTarget windowTargetOf(const DrawList& list) const;
    void drawTriangles(const DrawList& list, size_t index);
    // Marks the commands of the run of Triangles from `first` that cannot be seen.
    void findHiddenInRun(const DrawList& list, size_t first);
    PixelBox opaqueTexelsOf(const DrawList& list, size_t index);
    OcclusionTarget occlusionTarget() const;
    // What a draw into a canvas does to the canvas's opaque area.
    void trackOpaqueArea(const DrawList& list, size_t index, BlendFunc blend);
    GLuint copySourceOntoWindow(const DrawCommand& c, const GlImage& image,
                                const GlVertexColours& colours, bool exact, bool replaces);
    void beginStencil(float alphaThreshold);
    void endClip();
    void useProgram(const GlProgram& p);
    void copyOntoWindow(const DrawList& list, const DrawCommand& c, GLuint source);
    void useProgramFor(const GlVertexColours& colours);
    float pixelsPerUnitX() const;
    float pixelsPerUnitY() const;
    void setBlending(bool on);
    void setProjection(float scaleX, float scaleY, float offsetX, float offsetY);
    void reportErrors();

    GlProgram tinted_;     // texel times vertex colour
    GlProgram untinted_;   // texel alone, for white opaque vertices
    GlProgram alphaTest_;  // clip masks
    std::optional<GlGeometry> geometry_;
    GlTextureStore textures_;
    GlStencilClip clip_;
    const GlProgram* program_ = nullptr;
    float maskThreshold_ = 0.0f;
    bool blending_ = true;

    GLuint windowFramebuffer_ = 0;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    WindowArea askedArea_;
    WindowArea windowArea_;  // of this frame: where the window target is drawn
    // The target now drawn into: its framebuffer, pixel size and size in units.
    GLuint framebuffer_ = 0;
    int originX_ = 0;  // of the current target's viewport
    int originY_ = 0;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float unitWidth_ = 0;
    float unitHeight_ = 0;
    bool targetMissing_ = false;  // a canvas GL could not make: its drawing is dropped
    std::uint64_t canvasId_ = 0;  // the canvas drawn into (its texture's id); 0: the window
    bool copiesImages_ = false;   // opaque images may be copied onto the window
    bool skipsHidden_ = true;     // commands that cannot be seen are not drawn
    std::vector<bool> hidden_;    // per command of the list being run
    // Nothing drawn into the window since it was cleared: a copy there waits for nothing
    // (a software rasterizer finishes what was drawn before it copies).
    bool windowFresh_ = false;
    // The frame's clear of the window has not been made yet (see beginFrame).
    bool windowClearPending_ = false;
    Color4F windowClearColour_{0, 0, 0, 1};  // straight alpha, as a Clear command gives it

    // Partial frames: what changed since the last frame, and the canvases drawn into since.
    Partial partial_ = Partial::Off;
    FrameDamage damage_;
    std::unordered_set<std::uint64_t> canvasesDrawn_;
    bool inFrame_ = false;
    bool frameRun_ = false;     // this frame's window list has been run
    bool partialPass_ = false;  // drawing one damage box: no copies onto the window
    size_t damageBoxes_ = 0;
    size_t damageBoxesLastFrame_ = 0;

    size_t drawCalls_ = 0;
    size_t drawCallsLastFrame_ = 0;
    size_t tightDrawCalls_ = 0;
    size_t tightDrawCallsLastFrame_ = 0;
    size_t copies_ = 0;  // draw calls made as copies
    size_t copiesLastFrame_ = 0;
    size_t hiddenCount_ = 0;
    size_t hiddenLastFrame_ = 0;
    std::set<GLenum> reportedErrors_;
};

}  // namespace pf
