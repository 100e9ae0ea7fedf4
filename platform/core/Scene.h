#pragma once

#include "platform/core/Node.h"

namespace pf {

// The root of a tree that the director runs. Its origin is at its position; its content
// size is the visible size.
class Scene : public Node {
  public:
    Scene();
    static std::unique_ptr<Scene> create();
};

}  // namespace pf
