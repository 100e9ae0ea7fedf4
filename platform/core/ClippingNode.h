#pragma once

#include <memory>

#include "platform/core/Node.h"

namespace pf {

// Draws its children only where its stencil node's pixels have an alpha above the
// threshold. The stencil is owned by the clipping node, positioned in its space (it is no
// child: its parent() is null), enters and leaves the scene with it, and is not drawn
// itself. Without a stencil the children are drawn unclipped. A threshold of 1 or more (the
// default) keeps the stencil's whole shape, every pixel it draws, whatever its alpha.
class ClippingNode : public Node {
  public:
    ClippingNode();
    ~ClippingNode() override;
    static std::unique_ptr<ClippingNode> create(std::unique_ptr<Node> stencil);

    Node* stencil() const { return stencil_.get(); }
    void setStencil(std::unique_ptr<Node> stencil);
    void setAlphaThreshold(float t) {
        alphaThreshold_ = t;
        drawingChanged();
    }
    float alphaThreshold() const { return alphaThreshold_; }

    void visit(DrawList& out, const Affine& parentToWorld) override;
    void onEnter() override;
    void onExit() override;

  private:
    std::unique_ptr<Node> stencil_;
    float alphaThreshold_ = 1.0f;
};

}  // namespace pf
