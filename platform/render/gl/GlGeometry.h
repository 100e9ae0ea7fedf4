#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <span>
#include <vector>

namespace pf {

class DrawList;
struct DrawCommand;

// One glDrawElements: `count` 16-bit indices from `firstIndex`, counted from `baseVertex`.
// What the vertex colours of one command amount to.
struct GlVertexColours {
    bool opaque = false;  // every alpha is 255
    bool white = false;   // every component is 255: the texture shows untouched
    bool clear = false;   // every component is 0: the shapes add nothing to any texel
};

struct GlDrawRange {
    std::uint32_t baseVertex = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t count = 0;
};

// The vertex and index buffers, reused by every list and orphaned on each upload so the
// driver never waits for the GPU to finish with the previous contents.
//
// GLES2 only promises 16-bit indices, so each Triangles command's indices are stored
// relative to the lowest vertex it uses, and the attribute pointers move to that vertex
// when it is drawn. A command that spans more than 65536 vertices (far beyond any scene of
// this game) is split into several draws.
class GlGeometry {
  public:
    GlGeometry();
    ~GlGeometry();
    GlGeometry(const GlGeometry&) = delete;
    GlGeometry& operator=(const GlGeometry&) = delete;

    // Uploads the list, its frames (for the commands with tight shapes) and a quad covering
    // clip space (for whole-target stencil passes). Commands whose indices point past the
    // vertices get no draws.
    void upload(const DrawList& list);
    // Binds the buffers and attribute arrays: once per list, since other code may have
    // changed the bindings in between.
    void bind();
    std::span<const GlDrawRange> rangesOf(size_t commandIndex) const;
    // The command's shapes drawn as their frames, the quads they lie in.
    std::span<const GlDrawRange> frameRangesOf(size_t commandIndex) const;
    GlVertexColours coloursOf(size_t commandIndex) const;
    GlDrawRange clipSpaceQuad() const { return quad_; }
    void draw(const GlDrawRange& range);

  private:
    struct CommandDraws {
        std::uint32_t begin = 0, end = 0;            // its ranges
        std::uint32_t frameBegin = 0, frameEnd = 0;  // its frames' ranges
        GlVertexColours colours;
    };

    void planCommand(std::span<const std::uint32_t> indices, std::uint32_t vertexCount);
    void planFrames(const DrawCommand& c, std::uint32_t framesBase, std::uint32_t vertexCount);
    void addRange(std::span<const std::uint32_t> indices, std::uint32_t base);
    void pointAttributesAt(std::uint32_t baseVertex);

    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::vector<std::uint16_t> indices_;
    std::vector<GlDrawRange> ranges_;
    std::vector<std::uint32_t> frameIndices_;  // scratch
    std::vector<CommandDraws> commands_;
    GlDrawRange quad_;
    std::uint32_t pointedBase_ = UINT32_MAX;
};

}  // namespace pf
