#pragma once

#include <memory>

#include "platform/core/Node.h"

namespace pf {

// A rectangle of one colour: the node's content size filled with its colour at its opacity
// (a flash, a curtain over part of a scene). Draws nothing while its size is empty.
class SolidRect : public Node {
  public:
    static std::unique_ptr<SolidRect> create(Size size, Color4B colour);

    void draw(DrawList& out, const Affine& nodeToWorld) override;
};

}  // namespace pf
