#include "platform/render/gl/GlGeometry.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/DrawList.h"
#include "platform/render/gl/GlProgram.h"

namespace pf {

namespace {

constexpr std::uint32_t kMaxSpan = 65535;  // highest relative index a 16-bit index holds

// The stencil passes' quad: positions already in clip space.
constexpr Vertex kClipSpaceQuad[4] = {{-1, -1, 0, 0, 255, 255, 255, 255},
                                      {1, -1, 1, 0, 255, 255, 255, 255},
                                      {1, 1, 1, 1, 255, 255, 255, 255},
                                      {-1, 1, 0, 1, 255, 255, 255, 255}};
constexpr std::uint16_t kQuadIndices[6] = {0, 1, 2, 2, 3, 0};

GlVertexColours summarise(const std::vector<Vertex>& vertices,
                          std::span<const std::uint32_t> indices) {
    GlVertexColours c{true, true, true};
    for (std::uint32_t i : indices) {
        if (i >= vertices.size()) return {};
        const Vertex& v = vertices[i];
        c.opaque = c.opaque && v.a == 255;
        c.white = c.white && v.a == 255 && v.r == 255 && v.g == 255 && v.b == 255;
        c.clear = c.clear && v.a == 0 && v.r == 0 && v.g == 0 && v.b == 0;
    }
    return c;
}

template <class T>
GLsizeiptr bytesOf(size_t count) {
    return static_cast<GLsizeiptr>(count * sizeof(T));
}

}  // namespace

GlGeometry::GlGeometry() {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
}

GlGeometry::~GlGeometry() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

// The vertex buffer holds the list's vertices, then its frames' corners, then the clip-space
// quad.
void GlGeometry::upload(const DrawList& list) {
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    const auto& frames = list.frames();
    const auto framesBase = static_cast<std::uint32_t>(vertices.size());
    const auto vertexCount = static_cast<std::uint32_t>(vertices.size() + frames.size());
    indices_.clear();
    ranges_.clear();
    commands_.assign(list.commands().size(), {});
    for (size_t i = 0; i < list.commands().size(); ++i) {
        const DrawCommand& c = list.commands()[i];
        CommandDraws& draws = commands_[i];
        draws.begin = static_cast<std::uint32_t>(ranges_.size());
        const bool inside =
            c.op == DrawOp::Triangles && size_t{c.firstIndex} + c.indexCount <= indices.size();
        if (inside && c.indexCount > 0) {
            const std::span<const std::uint32_t> own(indices.data() + c.firstIndex, c.indexCount);
            // The limit is framesBase, the count of the list's own vertices, so that a shape
            // cannot reach the frame corners stored behind them.
            planCommand(own, framesBase);
            draws.colours = summarise(vertices, own);
        }
        draws.end = static_cast<std::uint32_t>(ranges_.size());
        // Set for every command, so one without frames has an empty frame range.
        draws.frameBegin = draws.frameEnd = draws.end;
        if (inside && c.tight) {
            planFrames(c, framesBase, vertexCount);
            draws.frameEnd = static_cast<std::uint32_t>(ranges_.size());
        }
    }
    // The quad's vertices come last, so its base is vertexCount. With 100 list vertices and 8
    // frame corners the base is 108 and the buffer holds 112 vertices.
    quad_ = {vertexCount, static_cast<std::uint32_t>(indices_.size()), 6};
    indices_.insert(indices_.end(), std::begin(kQuadIndices), std::end(kQuadIndices));

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Reserves room for all three parts; the calls below fill them from vertex 0, framesBase and
    // vertexCount.
    glBufferData(GL_ARRAY_BUFFER, bytesOf<Vertex>(vertexCount + 4), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytesOf<Vertex>(vertices.size()), vertices.data());
    glBufferSubData(GL_ARRAY_BUFFER, bytesOf<Vertex>(framesBase), bytesOf<Vertex>(frames.size()),
                    frames.data());
    glBufferSubData(GL_ARRAY_BUFFER, bytesOf<Vertex>(vertexCount), bytesOf<Vertex>(4),
                    kClipSpaceQuad);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytesOf<std::uint16_t>(indices_.size()), indices_.data(),
                 GL_STREAM_DRAW);
    pointedBase_ = UINT32_MAX;
}

void GlGeometry::planCommand(std::span<const std::uint32_t> indices, std::uint32_t vertexCount) {
    // The span must not be empty, because both iterators are dereferenced; the callers check this.
    const auto [lowest, highest] = std::minmax_element(indices.begin(), indices.end());
    if (*highest >= vertexCount) return;
    // Indices 70000 to 70003 span only 3, so they are stored as 0 to 3 from base 70000.
    if (*highest - *lowest <= kMaxSpan) {
        addRange(indices, *lowest);
        return;
    }
    // Split whole triangles into runs whose vertices fit one 16-bit window (a triangle
    // that alone does not fit cannot be drawn and is left out).
    size_t start = 0;
    // These extremes mark an empty run: min and max with the first triangle simply take that
    // triangle's values.
    std::uint32_t low = UINT32_MAX;
    std::uint32_t high = 0;
    auto closeRun = [&](size_t end) {
        if (end > start) addRange(indices.subspan(start, end - start), low);
    };
    // Rounded down to whole triangles: of 8 indices, 6 are used.
    const size_t end = indices.size() / 3 * 3;
    for (size_t t = 0; t < end; t += 3) {
        const auto [tl, th] = std::minmax({indices[t], indices[t + 1], indices[t + 2]});
        if (th - tl > kMaxSpan) {
            // The run before the oversized triangle is still drawn, and the next one starts behind
            // it.
            closeRun(t);
            start = t + 3;
            low = UINT32_MAX;
            high = 0;
        } else if (std::max(high, th) - std::min(low, tl) > kMaxSpan) {
            // This triangle would stretch the run too far, so it opens a new one. If the run
            // covers vertices 0 to 65000 and the triangle 65534 to 65536, the span would be 65536,
            // one too many.
            closeRun(t);
            start = t;
            low = tl;
            high = th;
        } else {
            low = std::min(low, tl);
            high = std::max(high, th);
        }
    }
    closeRun(end);
}

// Each frame drawn as the draw list draws a quad.
void GlGeometry::planFrames(const DrawCommand& c, std::uint32_t framesBase,
                            std::uint32_t vertexCount) {
    frameIndices_.clear();
    for (std::uint32_t f = c.firstFrame; f < c.firstFrame + c.frameCount; ++f) {
        // Frame f has its corners from framesBase + f * 4 on: after 100 list vertices, frame 2
        // starts at 108.
        DrawList::addFan(framesBase + f * 4, 4, frameIndices_);
    }
    if (!frameIndices_.empty()) planCommand(frameIndices_, vertexCount);
}

void GlGeometry::addRange(std::span<const std::uint32_t> indices, std::uint32_t base) {
    if (indices.empty()) return;
    // The range has to be recorded before its indices are appended, as the current size of
    // indices_ is its first index.
    ranges_.push_back({base, static_cast<std::uint32_t>(indices_.size()),
                       static_cast<std::uint32_t>(indices.size())});
    // The narrowing loses nothing: base is the lowest index here, and planCommand keeps the
    // highest within kMaxSpan of it.
    for (std::uint32_t i : indices) indices_.push_back(static_cast<std::uint16_t>(i - base));
}

void GlGeometry::bind() {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(kAttribPosition);
    glEnableVertexAttribArray(kAttribTexCoord);
    glEnableVertexAttribArray(kAttribColor);
    // The pointers may have been changed elsewhere, so the remembered base is dropped and the next
    // draw sets them anew.
    pointedBase_ = UINT32_MAX;
}

std::span<const GlDrawRange> GlGeometry::rangesOf(size_t commandIndex) const {
    if (commandIndex >= commands_.size()) return {};
    const CommandDraws& draws = commands_[commandIndex];
    return {ranges_.data() + draws.begin, draws.end - draws.begin};
}

std::span<const GlDrawRange> GlGeometry::frameRangesOf(size_t commandIndex) const {
    if (commandIndex >= commands_.size()) return {};
    const CommandDraws& draws = commands_[commandIndex];
    return {ranges_.data() + draws.frameBegin, draws.frameEnd - draws.frameBegin};
}

GlVertexColours GlGeometry::coloursOf(size_t commandIndex) const {
    return commandIndex < commands_.size() ? commands_[commandIndex].colours : GlVertexColours{};
}

void GlGeometry::draw(const GlDrawRange& range) {
    pointAttributesAt(range.baseVertex);
    // With an index buffer bound, the last argument is a byte offset: firstIndex 12 means byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(size_t{range.firstIndex} * sizeof(std::uint16_t)));
}

void GlGeometry::pointAttributesAt(std::uint32_t baseVertex) {
    if (baseVertex == pointedBase_) return;
    pointedBase_ = baseVertex;
    // glDrawElements in GLES2 has no base vertex parameter, so the offsets are shifted until index
    // 0 reads vertex baseVertex.
    const size_t at = size_t{baseVertex} * sizeof(Vertex);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto offset = [at](size_t field) { return reinterpret_cast<const void*>(at + field); };
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          offset(offsetof(Vertex, x)));
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          offset(offsetof(Vertex, u)));
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          offset(offsetof(Vertex, r)));
}

}  // namespace pf
