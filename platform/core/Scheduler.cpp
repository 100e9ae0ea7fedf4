#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/NodeImpl.h"

namespace pf {

Scheduler::~Scheduler() {
    for (Node* node : nodes_) {
        if (node) node->impl_->schedulerSlot = Node::Impl::kNoSlot;
    }
}

void Scheduler::add(Node& node) {
    size_t& slot = node.impl().schedulerSlot;
    if (slot != Node::Impl::kNoSlot) return;
    slot = nodes_.size();
    nodes_.push_back(&node);
}

void Scheduler::remove(Node& node) {
    if (!node.impl_) return;
    size_t& slot = node.impl_->schedulerSlot;
    if (slot == Node::Impl::kNoSlot) return;
    nodes_[slot] = nullptr;
    ++holes_;
    slot = Node::Impl::kNoSlot;
}

bool Scheduler::contains(const Node& node) const {
    return node.impl_ && node.impl_->schedulerSlot != Node::Impl::kNoSlot;
}

// Only the nodes that were there when the pass began are visited; a node that left during
// the pass has a null slot.
template <class Visit>
void Scheduler::runPass(Visit visit) {
    ++pass_;
    inPass_ = true;
    const size_t count = nodes_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Node* node = nodes_[i]) visit(*node);
    }
    inPass_ = false;
}

void Scheduler::tick(double dt) {
    runPass([dt, this](Node& node) {
        if (node.impl_->timers.empty()) return;
        node.runTimers(dt, pass_);
        if (!node.hasTimeWork()) idleSeen_ = true;
    });
    runPass([dt](Node& node) {
        if (node.impl_->updateScheduled && node.running_) node.update(static_cast<float>(dt));
    });
    runPass([dt, this](Node& node) {
        if (node.impl_->actions.empty()) return;
        node.runActions(dt, pass_);
        if (!node.hasTimeWork()) idleSeen_ = true;
    });
    if (holes_ > 0 || idleSeen_) compact();
}

// Drops the holes and the nodes that have nothing left to run; they join again when they
// get new work.
void Scheduler::compact() {
    size_t kept = 0;
    for (Node* node : nodes_) {
        if (!node) continue;
        if (!node->hasTimeWork()) {
            node->impl_->schedulerSlot = Node::Impl::kNoSlot;
            continue;
        }
        node->impl_->schedulerSlot = kept;
        nodes_[kept++] = node;
    }
    nodes_.resize(kept);
    holes_ = 0;
    idleSeen_ = false;
}

}  // namespace pf
