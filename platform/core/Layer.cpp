/*
 * Builds a node sized to the visible area as it is at construction; without a director the size is
 * left alone.
 */
#include "platform/core/Layer.h"

#include "platform/core/Director.h"

namespace pf {

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    if (hasDirector()) setContentSize(director().visibleSize());
}

std::unique_ptr<Layer> Layer::create() {
    auto layer = std::make_unique<Layer>();
    if (!layer->init()) return nullptr;
    return layer;
}

}  // namespace pf
