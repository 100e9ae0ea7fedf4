#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/BlendFunc.h"
#include "platform/render/Texture.h"

namespace pf {

// One vertex of a textured triangle, in the drawing space of the current target (design
// units, y up, origin bottom-left). Colour is premultiplied by alpha (and by opacity).
struct Vertex {
    float x, y;
    float u, v;  // texture coordinates, (0,0) = top-left of the image
    std::uint8_t r, g, b, a;
    constexpr bool operator==(const Vertex&) const = default;
};

enum class DrawOp : std::uint8_t {
    SetTarget,     // draw into `target` (null = the window) of size `targetWidth` x `targetHeight`
                   // units
    Clear,         // clear the current target to `clearColor`
    Triangles,     // draw indices [firstIndex, firstIndex + indexCount) with texture/blend;
                   // frames [firstFrame, firstFrame + frameCount) are its shapes' quads
    BeginStencil,  // following Triangles write the clip mask only (alpha > alphaThreshold)
    BeginClipped,  // following Triangles draw only inside the mask written since BeginStencil
    EndClip,       // drop the innermost mask
};

struct DrawCommand {
    DrawOp op = DrawOp::Triangles;
    std::shared_ptr<Texture> texture;  // null with Triangles = solid colour
    BlendFunc blend;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t firstFrame = 0;
    std::uint32_t frameCount = 0;
    bool tight = false;  // some of its shapes are outlines rather than their frames
    float alphaThreshold = 0.0f;
    Color4F clearColor{0, 0, 0, 0};
    std::shared_ptr<Texture> target;  // SetTarget: render-target texture, or null for the window
    float targetWidth = 0.0f;
    float targetHeight = 0.0f;

    bool operator==(const DrawCommand&) const = default;
};

// What the scene graph produces each frame and the backend turns into GL calls. Shapes that
// share a texture and a blend are merged into one Triangles command, so a run of sprites
// of one texture costs one draw call.
//
// Every shape keeps its frame: the quad that maps its texture onto the target (for a quad,
// the quad itself). The backend reads from the frames how texels land on pixels.
class DrawList {
  public:
    // Empties the list; whether tight shapes are drawn stays as set.
    void clear();
    void setTarget(std::shared_ptr<Texture> target, float width, float height);
    void clearTarget(Color4F color);
    // Corners in drawing space: bottom-left, bottom-right, top-right, top-left.
    void addQuad(const std::shared_ptr<Texture>& texture, BlendFunc blend, const Vertex corners[4]);
    // The quad, or in its place `tight`: a convex polygon inside it (corners in order) that
    // covers every point where the quad's texture is not clear. The polygon goes in the
    // list when leaving the rest out can change no pixel: the blend keeps the target under
    // clear texels, and no clip mask is being written (a mask takes the whole quad). The
    // quad stays as the shape's frame; the backend draws the frames instead wherever the
    // polygon's own interpolation could round a texture coordinate otherwise than the
    // quad's does (see GlBackend).
    void addSprite(const std::shared_ptr<Texture>& texture, BlendFunc blend, const Vertex quad[4],
                   std::span<const Vertex> tight);
    // Off: every sprite is its quad, for comparing pictures (on by default).
    void setTightShapes(bool on) { tightShapes_ = on; }
    bool tightShapes() const { return tightShapes_; }
    // The triangles of a convex shape of `count` corners from vertex `base` (a fan from its
    // first corner), as the list draws every shape and the backend a shape's frame.
    static void addFan(std::uint32_t base, std::uint32_t count, std::vector<std::uint32_t>& out);
    void beginStencil(float alphaThreshold);
    void beginClipped();
    void endClip();
    void append(const DrawList& other);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<Vertex>& frames() const { return frames_; }  // four corners per shape
    size_t drawCallCount() const;                                  // Triangles commands
    bool empty() const { return commands_.empty(); }
    // The same commands, shapes and targets: drawn, the two give the same pixels (textures
    // compare by identity; what a render target holds is not compared).
    bool drawsAs(const DrawList& other) const;

  private:
    // Adds a convex polygon (fan from its first corner) of `count` corners.
    void addShape(const std::shared_ptr<Texture>& texture, BlendFunc blend, const Vertex quad[4],
                  const Vertex* corners, std::uint32_t count);
    void track(DrawOp op);
    bool writingMask() const { return !masks_.empty() && masks_.back(); }

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawCommand> commands_;
    std::vector<Vertex> frames_;
    // Per clip in force, innermost last: whether its mask is being written.
    std::vector<bool> masks_;
    bool tightShapes_ = true;
};

}  // namespace pf
