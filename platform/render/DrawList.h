#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/BlendFunc.h"
#include "platform/render/Texture.h"

namespace pf {

// One vertex of a textured triangle, in the drawing space of the current target (design
// units, y up, origin bottom-left). Colour is premultiplied by alpha (and by opacity).
struct Vertex {
    float x, y;
    float u, v;  // texture coordinates, (0,0) = top-left of the image
    std::uint8_t r, g, b, a;
};

enum class DrawOp : std::uint8_t {
    SetTarget,     // draw into `target` (null = the window) of size `targetWidth` x `targetHeight`
                   // units
    Clear,         // clear the current target to `clearColor`
    Triangles,     // draw indices [firstIndex, firstIndex + indexCount) with texture/blend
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
    float alphaThreshold = 0.0f;
    Color4F clearColor{0, 0, 0, 0};
    std::shared_ptr<Texture> target;  // SetTarget: render-target texture, or null for the window
    float targetWidth = 0.0f;
    float targetHeight = 0.0f;
};

// What the scene graph produces each frame and the backend turns into GL calls. Quads that
// share a texture and a blend are merged into one Triangles command, so a run of sprites
// of one texture costs one draw call.
class DrawList {
  public:
    void clear();
    void setTarget(std::shared_ptr<Texture> target, float width, float height);
    void clearTarget(Color4F color);
    // Corners in drawing space: bottom-left, bottom-right, top-right, top-left.
    void addQuad(const std::shared_ptr<Texture>& texture, BlendFunc blend, const Vertex corners[4]);
    void beginStencil(float alphaThreshold);
    void beginClipped();
    void endClip();
    void append(const DrawList& other);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    size_t drawCallCount() const;  // Triangles commands
    bool empty() const { return commands_.empty(); }

  private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawCommand> commands_;
};

}  // namespace pf
