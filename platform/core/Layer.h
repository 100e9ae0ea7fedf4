#pragma once

#include "platform/core/Node.h"

namespace pf {

// A full-screen container: origin at its position, content size = visible size.
class Layer : public Node {
  public:
    Layer();
    static std::unique_ptr<Layer> create();
};

}  // namespace pf
