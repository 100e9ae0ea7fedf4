#include "platform/render/DrawList.h"

namespace pf {

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

void DrawList::setTarget(std::shared_ptr<Texture> target, float width, float height) {
    DrawCommand& command = commands_.emplace_back();
    command.op = DrawOp::SetTarget;
    command.target = std::move(target);
    command.targetWidth = width;
    command.targetHeight = height;
}

void DrawList::clearTarget(Color4F color) {
    DrawCommand& command = commands_.emplace_back();
    command.op = DrawOp::Clear;
    command.clearColor = color;
}

void DrawList::addQuad(const std::shared_ptr<Texture>& texture, BlendFunc blend,
                       const Vertex corners[4]) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    const auto first = static_cast<std::uint32_t>(indices_.size());
    indices_.insert(indices_.end(), quad, quad + 6);

    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.op == DrawOp::Triangles && last.texture == texture && last.blend == blend) {
            last.indexCount += 6;
            return;
        }
    }
    DrawCommand& command = commands_.emplace_back();
    command.op = DrawOp::Triangles;
    command.texture = texture;
    command.blend = blend;
    command.firstIndex = first;
    command.indexCount = 6;
}

void DrawList::beginStencil(float alphaThreshold) {
    DrawCommand& command = commands_.emplace_back();
    command.op = DrawOp::BeginStencil;
    command.alphaThreshold = alphaThreshold;
}

void DrawList::beginClipped() {
    commands_.emplace_back().op = DrawOp::BeginClipped;
}

void DrawList::endClip() {
    commands_.emplace_back().op = DrawOp::EndClip;
}

// Commands of `other` follow ours unchanged; indices are moved past our vertices.
void DrawList::append(const DrawList& other) {
    const auto vertexBase = static_cast<std::uint32_t>(vertices_.size());
    const auto indexBase = static_cast<std::uint32_t>(indices_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    indices_.reserve(indices_.size() + other.indices_.size());
    for (std::uint32_t index : other.indices_) indices_.push_back(index + vertexBase);
    for (DrawCommand command : other.commands_) {
        if (command.op == DrawOp::Triangles) command.firstIndex += indexBase;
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

}  // namespace pf
