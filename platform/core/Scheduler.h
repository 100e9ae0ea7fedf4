#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pf {

class Node;

// Runs time for the running nodes that have something to run: timers, the update hook,
// actions. The director owns one; a node joins while it is running and has work (it
// registers itself, and leaves on onExit or destruction), so a frame costs nothing for the
// rest of the tree.
//
// A tick makes three passes over those nodes, in the order they joined: timers, then update
// hooks, then actions.
//
// Timer rules:
// - A repeating timer of interval i first fires in the frame in which the time summed since
//   it was scheduled reaches i (within 1e-6 s), then each time another i has gone by (the
//   remainder is kept, so a 3 s timer fires at frames 180, 360, ... at 60 frames a second).
//   Interval 0 fires every frame. At most one call per timer per frame: after a long frame
//   at most half an interval of the backlog is kept, so calls do not bunch up.
// - The callback gets the time since its previous call (or since it was scheduled).
// - A one-shot timer fires once, the same way, and is then removed.
// - A timer scheduled before the timer pass (at construction, from input) counts the whole
//   step of that frame; one scheduled during the pass itself starts counting in the next
//   frame. Unscheduling or replacing a timer from any callback, its own included, is safe.
//
// Anything may happen inside a callback: nodes, actions and timers added or removed. Nodes
// that join during a pass wait for the next one; nodes that leave are skipped; nothing is
// destroyed during a pass (removed nodes go through Director::releaseLater).
class Scheduler {
  public:
    // What a node may have to run; each kind keeps its own list so that a pass only visits
    // the nodes that have something for it.
    enum Work : std::uint8_t { kTimers, kUpdate, kActions, kWorkKinds };

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void add(Node& node, Work work);
    // Leaves every list.
    void remove(Node& node);
    bool contains(const Node& node) const;
    size_t size(Work work) const { return lists_[work].nodes.size() - lists_[work].holes; }

    void tick(double dt);

    // Serial number of the pass running now, or 0 between passes: what an action or timer
    // added from a callback remembers so that the pass running it does not advance it.
    std::uint64_t currentPass() const { return inPass_ ? pass_ : 0; }

  private:
    struct List {
        std::vector<Node*> nodes;  // null: left during a pass, dropped by compact()
        size_t holes = 0;
        bool idleSeen = false;  // a node ran out of this work: compact() may drop it
    };

    template <class Visit>
    void runPass(Work work, Visit visit);
    void compact(Work work);

    List lists_[kWorkKinds];
    std::uint64_t pass_ = 0;
    bool inPass_ = false;
};

}  // namespace pf
