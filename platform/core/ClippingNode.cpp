#include "platform/core/ClippingNode.h"

#include "platform/core/Director.h"
#include "platform/render/DrawList.h"

namespace pf {

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
}

std::unique_ptr<ClippingNode> ClippingNode::create(std::unique_ptr<Node> stencil) {
    auto node = std::make_unique<ClippingNode>();
    node->setStencil(std::move(stencil));
    if (!node->init()) return nullptr;
    return node;
}

// The stencil lives and runs with the clipping node; a replaced one is destroyed after the
// frame like a removed child.
void ClippingNode::setStencil(std::unique_ptr<Node> stencil) {
    if (stencil_) {
        if (stencil_->isRunning()) stencil_->onExit();
        if (hasDirector()) director().releaseLater(std::move(stencil_));
        stencil_.reset();
    }
    stencil_ = std::move(stencil);
    drawingChanged();
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(DrawList& out, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine world = parentToWorld * nodeToParentTransform();
    if (!stencil_) {
        visitContent(out, world);
        return;
    }
    out.beginStencil(alphaThreshold_);
    // The stencil gets the same world transform as the content, so both move together.
    stencil_->visit(out, world);
    out.beginClipped();
    visitContent(out, world);
    out.endClip();
}

}  // namespace pf
