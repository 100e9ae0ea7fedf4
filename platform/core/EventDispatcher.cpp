#include "platform/core/EventDispatcher.h"

#include <algorithm>

#include "platform/core/KeyListener.h"
#include "platform/core/Node.h"
#include "platform/core/TouchListener.h"

namespace pf {

namespace {

bool hears(const Node& node) {
    return node.isRunning() && !node.listenersPaused();
}

// Visits the subtree in drawing order: children below, the node, children above.
template <class Emit>
void inDrawingOrder(Node& node, Emit& emit) {
    const auto& children = node.children();
    size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i) {
        inDrawingOrder(*children[i], emit);
    }
    emit(node);
    for (; i < children.size(); ++i) inDrawingOrder(*children[i], emit);
}

}  // namespace

void EventDispatcher::collectTouch(Node& root) {
    touchOrder_.clear();
    // A node's own listeners go in backwards: the list is read from its end, and they
    // should hear in the order they were added.
    auto emit = [this](Node& node) {
        const auto& listeners = node.touchListeners();
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
            touchOrder_.emplace_back(&node, it->get());
        }
    };
    inDrawingOrder(root, emit);
}

void EventDispatcher::collectKeys(Node& root) {
    keyOrder_.clear();
    auto emit = [this](Node& node) {
        const auto& listeners = node.keyListeners();
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
            keyOrder_.emplace_back(&node, it->get());
        }
    };
    inDrawingOrder(root, emit);
}

void EventDispatcher::dispatchTouch(Node& scene, Phase phase, Touch& touch) {
    if (phase == Phase::Began) {
        began(scene, touch);
    } else {
        followUp(phase, touch);
    }
}

void EventDispatcher::began(Node& scene, Touch& touch) {
    // A touch id that begins again ends any earlier claim of that id.
    std::erase_if(claims_, [&touch](const Claim& c) { return c.touch.id == touch.id; });
    // Listeners added by a callback (to any node) are not in this list: they hear the next
    // touch. Nodes are never destroyed during a frame, so the pointers stay good.
    collectTouch(scene);
    for (auto it = touchOrder_.rbegin(); it != touchOrder_.rend(); ++it) {
        auto [node, listener] = *it;
        if (!hears(*node) || !listener->onBegan) continue;
        Touch copy = touch;
        if (!listener->onBegan(copy)) continue;
        claims_.push_back({node, listener, touch});
        if (listener->swallow) break;
    }
}

void EventDispatcher::followUp(Phase phase, Touch& touch) {
    delivering_.clear();
    for (const Claim& c : claims_) {
        if (c.touch.id == touch.id) delivering_.push_back(c);
    }
    if (phase != Phase::Moved) {
        std::erase_if(claims_, [&touch](const Claim& c) { return c.touch.id == touch.id; });
    } else {
        for (Claim& c : claims_) {
            if (c.touch.id == touch.id) c.touch = touch;
        }
    }
    // By index: forget() may clear an entry while a callback runs.
    for (size_t i = 0; i < delivering_.size(); ++i) {
        const Claim c = delivering_[i];
        if (!c.node || !hears(*c.node)) continue;
        Touch copy = touch;
        auto& fn = phase == Phase::Moved   ? c.listener->onMoved
                   : phase == Phase::Ended ? c.listener->onEnded
                                           : c.listener->onCancelled;
        if (fn) fn(copy);
    }
}

void EventDispatcher::dispatchKey(Node& scene, KeyCode key, bool pressed) {
    collectKeys(scene);
    for (auto it = keyOrder_.rbegin(); it != keyOrder_.rend(); ++it) {
        auto [node, listener] = *it;
        if (!hears(*node)) continue;
        auto& fn = pressed ? listener->onPressed : listener->onReleased;
        if (fn) fn(key);
    }
}

void EventDispatcher::cancelAll() {
    std::vector<Claim> claims;
    claims.swap(claims_);
    for (Claim& c : claims) {
        if (c.node->isRunning() && c.listener->onCancelled) c.listener->onCancelled(c.touch);
    }
}

void EventDispatcher::forget(const Node& node) {
    std::erase_if(claims_, [&node](const Claim& c) { return c.node == &node; });
    for (Claim& c : delivering_) {
        if (c.node == &node) c.node = nullptr;
    }
}

}  // namespace pf
