// A node's touch and key listeners and their pausing.

#include "platform/core/NodeImpl.h"

namespace pf {

// Null is refused before impl() would allocate. The returned pointer survives later additions,
// because the list holds its listeners by pointer.
TouchListener* Node::addTouchListener(std::unique_ptr<TouchListener> listener) {
    if (!listener) return nullptr;
    return impl().touchListeners.emplace_back(std::move(listener)).get();
}

KeyListener* Node::addKeyListener(std::unique_ptr<KeyListener> listener) {
    if (!listener) return nullptr;
    return impl().keyListeners.emplace_back(std::move(listener)).get();
}

const std::vector<std::unique_ptr<TouchListener>>& Node::touchListeners() const {
    // Shared empty list, so that a query can return a reference without allocating an Impl.
    static const std::vector<std::unique_ptr<TouchListener>> none;
    return impl_ ? impl_->touchListeners : none;
}

const std::vector<std::unique_ptr<KeyListener>>& Node::keyListeners() const {
    static const std::vector<std::unique_ptr<KeyListener>> none;
    return impl_ ? impl_->keyListeners : none;
}

// The flag is stored per node: a child added after a recursive pause is not paused by it.
void Node::pauseListeners(bool recursive) {
    listenersPaused_ = true;
    if (!recursive) return;
    for (const auto& child : children_) child->pauseListeners(true);
}

void Node::resumeListeners(bool recursive) {
    // A recursive resume also clears pauses that descendants were given individually.
    listenersPaused_ = false;
    if (!recursive) return;
    for (const auto& child : children_) child->resumeListeners(true);
}

}  // namespace pf
