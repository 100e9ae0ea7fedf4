#include "platform/render/DrawList.h"

namespace pf {

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    frames_.clear();
    masks_.clear();
}

void DrawList::setTarget(std::shared_ptr<Texture> target, float width, float height) {
    DrawCommand& command = commands_.emplace_back();
    command.op = DrawOp::SetTarget;
    command.target = std::move(target);
    command.targetWidth = width;
    command.targetHeight = height;
    track(DrawOp::SetTarget);
}

// Open clips are left alone, so there is nothing to track. The command does end the current batch.
void DrawList::clearTarget(Color4F color) {
    DrawCommand& command = commands_.emplace_back();
    command.op = DrawOp::Clear;
    command.clearColor = color;
}

void DrawList::addQuad(const std::shared_ptr<Texture>& texture, BlendFunc blend,
                       const Vertex corners[4]) {
    // Passing the same pointer twice tells addShape() that this is the full quad, not a tight
    // outline.
    addShape(texture, blend, corners, corners, 4);
}

void DrawList::addSprite(const std::shared_ptr<Texture>& texture, BlendFunc blend,
                         const Vertex quad[4], std::span<const Vertex> tight) {
    // A tight outline leaves out part of the quad, so the blend must be one where clear pixels
    // change nothing. With a destination factor of zero, for example, the left-out area would have
    // been wiped, and the full quad is needed. Fewer than three corners make no triangle.
    const bool useTight =
        tightShapes_ && tight.size() >= 3 && blend.keepsTargetUnderClear() && !writingMask();
    if (useTight) {
        addShape(texture, blend, quad, tight.data(), static_cast<std::uint32_t>(tight.size()));
    } else {
        addShape(texture, blend, quad, quad, 4);
    }
}

void DrawList::addShape(const std::shared_ptr<Texture>& texture, BlendFunc blend,
                        const Vertex quad[4], const Vertex* corners, std::uint32_t count) {
    // Taken before the insert: indices count from the start of the whole vertex array, not of the
    // shape.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + count);
    const auto first = static_cast<std::uint32_t>(indices_.size());
    addFan(base, count, indices_);
    const auto added = static_cast<std::uint32_t>(indices_.size()) - first;
    const auto frame = static_cast<std::uint32_t>(frames_.size() / 4);
    // The full quad is kept even for a tight shape, so each shape adds exactly one frame of four
    // vertices.
    frames_.insert(frames_.end(), quad, quad + 4);
    const bool tight = corners != quad;

    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        // Only the last command may grow; joining an earlier one would change what is painted over
        // what. The new indices lie directly behind its own, so a longer count is enough: two like
        // quads give indexCount 12 and frameCount 2.
        if (last.op == DrawOp::Triangles && last.texture == texture && last.blend == blend) {
            last.indexCount += added;
            last.frameCount += 1;
            last.tight = last.tight || tight;
            return;
        }
    }
    DrawCommand& command = commands_.emplace_back();
    command.op = DrawOp::Triangles;
    command.texture = texture;
    command.blend = blend;
    command.firstIndex = first;
    command.indexCount = added;
    command.firstFrame = frame;
    command.frameCount = 1;
    command.tight = tight;
}

// Sized once and written in place: every sprite of every frame passes here.
void DrawList::addFan(std::uint32_t base, std::uint32_t count, std::vector<std::uint32_t>& out) {
    if (count < 3) return;
    const std::size_t at = out.size();
    out.resize(at + std::size_t{3} * (count - 2));
    std::uint32_t* index = out.data() + at;
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        *index++ = base;
        *index++ = base + i;
        *index++ = base + i + 1;
    }
}

void DrawList::beginStencil(float alphaThreshold) {
    DrawCommand& command = commands_.emplace_back();
    command.op = DrawOp::BeginStencil;
    command.alphaThreshold = alphaThreshold;
    track(DrawOp::BeginStencil);
}

void DrawList::beginClipped() {
    commands_.emplace_back().op = DrawOp::BeginClipped;
    track(DrawOp::BeginClipped);
}

void DrawList::endClip() {
    commands_.emplace_back().op = DrawOp::EndClip;
    track(DrawOp::EndClip);
}

// Follows the clip commands as the backend does: a new target starts without clips.
void DrawList::track(DrawOp op) {
    switch (op) {
        case DrawOp::SetTarget:
            masks_.clear();
            break;
        case DrawOp::BeginStencil:
            // One entry per open clip: true while its mask is being drawn, false once content is
            // drawn through it. Being a stack, it brings the outer clip's state back when an inner
            // one ends.
            masks_.push_back(true);
            break;
        case DrawOp::BeginClipped:
            if (!masks_.empty()) masks_.back() = false;
            break;
        case DrawOp::EndClip:
            if (!masks_.empty()) masks_.pop_back();
            break;
        case DrawOp::Clear:
        case DrawOp::Triangles:
            break;
    }
}

// Commands of `other` follow ours unchanged; indices and frames are moved past ours.
void DrawList::append(const DrawList& other) {
    // All three offsets are read before anything is added. With 4 vertices here already, index 2
    // of `other` becomes 6.
    const auto vertexBase = static_cast<std::uint32_t>(vertices_.size());
    const auto indexBase = static_cast<std::uint32_t>(indices_.size());
    const auto frameBase = static_cast<std::uint32_t>(frames_.size() / 4);
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    frames_.insert(frames_.end(), other.frames_.begin(), other.frames_.end());
    indices_.reserve(indices_.size() + other.indices_.size());
    for (std::uint32_t index : other.indices_) indices_.push_back(index + vertexBase);
    for (DrawCommand command : other.commands_) {
        if (command.op == DrawOp::Triangles) {
            command.firstIndex += indexBase;
            command.firstFrame += frameBase;
        }
        // Keeps masks_ right for what is recorded next, even if `other` leaves a clip open.
        track(command.op);
        // Batches are not joined across the seam, even with equal texture and blend.
        commands_.push_back(std::move(command));
    }
}

size_t DrawList::drawCallCount() const {
    size_t count = 0;
    for (const DrawCommand& command : commands_) {
        if (command.op == DrawOp::Triangles) ++count;
    }
    return count;
}

// Compares the recording, not the picture: the same shapes split into different batches count as
// different.
bool DrawList::drawsAs(const DrawList& other) const {
    return commands_ == other.commands_ && indices_ == other.indices_ &&
           vertices_ == other.vertices_ && frames_ == other.frames_;
}

}  // namespace pf
