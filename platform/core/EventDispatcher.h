#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/KeyCode.h"
#include "platform/core/Touch.h"

namespace pf {

class Node;
struct KeyListener;
struct TouchListener;

// Delivers touches and keys to the listeners of one scene in scene-graph priority: the node
// drawn on top hears first (the reverse of drawing order over the nodes with listeners).
//
// A touch's began goes down that order until a swallowing listener claims it; every
// listener whose onBegan returned true has claimed it and hears its moves and its end or
// cancel, in the order they claimed. Listeners of nodes that are not running, or whose
// listeners are paused, hear nothing. Keys go to every key listener in the same order.
class EventDispatcher {
  public:
    enum class Phase : std::uint8_t { Began, Moved, Ended, Cancelled };

    void dispatchTouch(Node& scene, Phase phase, Touch& touch);
    void dispatchKey(Node& scene, KeyCode key, bool pressed);
    // Sends onCancelled to every claimer (their nodes are about to stop hearing) and drops
    // all claims.
    void cancelAll();
    // Drops every claim without a word (the director is going away).
    void dropAll() { claims_.clear(); }
    // Drops the claims of a node that is going away.
    void forget(const Node& node);
    bool hasClaims() const { return !claims_.empty(); }

  private:
    struct Claim {
        Node* node;
        TouchListener* listener;
        Touch touch;  // the last state delivered, for a cancel
    };

    void began(Node& scene, Touch& touch);
    void followUp(Phase phase, Touch& touch);
    void collectTouch(Node& node);
    void collectKeys(Node& node);

    std::vector<Claim> claims_;
    std::vector<Claim> delivering_;  // claims of the touch being delivered, reused
    std::vector<std::pair<Node*, TouchListener*>> touchOrder_;  // drawing order, reused
    std::vector<std::pair<Node*, KeyListener*>> keyOrder_;
};

}  // namespace pf
