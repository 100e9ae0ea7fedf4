#include "platform/core/Scheduler.h"

#include "platform/core/NodeImpl.h"

namespace pf {

Scheduler::~Scheduler() {
    for (int work = 0; work < kWorkKinds; ++work) {
        for (Node* node : lists_[work].nodes) {
            if (node) node->impl_->slots[work] = Node::Impl::kNoSlot;
        }
    }
}

void Scheduler::add(Node& node, Work work) {
    size_t& slot = node.impl().slots[work];
    if (slot != Node::Impl::kNoSlot) return;
    slot = lists_[work].nodes.size();
    lists_[work].nodes.push_back(&node);
}

void Scheduler::remove(Node& node) {
    if (!node.impl_) return;
    for (int work = 0; work < kWorkKinds; ++work) {
        size_t& slot = node.impl_->slots[work];
        if (slot == Node::Impl::kNoSlot) continue;
        lists_[work].nodes[slot] = nullptr;
        ++lists_[work].holes;
        slot = Node::Impl::kNoSlot;
    }
}

bool Scheduler::contains(const Node& node) const {
    if (!node.impl_) return false;
    for (size_t slot : node.impl_->slots) {
        if (slot != Node::Impl::kNoSlot) return true;
    }
    return false;
}

// Only the nodes that were in the list when the pass began are visited; a node that left
// during the pass has a null slot.
template <class Visit>
void Scheduler::runPass(Work work, Visit visit) {
    ++pass_;
    inPass_ = true;
    List& list = lists_[work];
    const size_t count = list.nodes.size();
    for (size_t i = 0; i < count; ++i) {
        Node* node = list.nodes[i];
        if (node && visit(*node)) list.idleSeen = true;
    }
    inPass_ = false;
}

// Each visit says whether the node has run out of that work.
void Scheduler::tick(double dt) {
    runPass(kTimers, [dt, this](Node& node) {
        node.runTimers(dt, pass_);
        return !node.hasWork(kTimers);
    });
    runPass(kUpdate, [dt](Node& node) {
        if (node.impl_->updateScheduled && node.running_) node.update(static_cast<float>(dt));
        return !node.impl_->updateScheduled;
    });
    runPass(kActions, [dt, this](Node& node) {
        node.runActions(dt, pass_);
        return !node.hasWork(kActions);
    });
    for (int work = 0; work < kWorkKinds; ++work) {
        if (lists_[work].holes > 0 || lists_[work].idleSeen) compact(Work(work));
    }
}

// Drops the holes and the nodes that have nothing left of this work; they join again when
// they get more.
void Scheduler::compact(Work work) {
    List& list = lists_[work];
    size_t kept = 0;
    for (Node* node : list.nodes) {
        if (!node) continue;
        if (!node->hasWork(work)) {
            node->impl_->slots[work] = Node::Impl::kNoSlot;
            continue;
        }
        node->impl_->slots[work] = kept;
        list.nodes[kept++] = node;
    }
    list.nodes.resize(kept);
    list.holes = 0;
    list.idleSeen = false;
}

}  // namespace pf
