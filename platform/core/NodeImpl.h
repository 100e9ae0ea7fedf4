#pragma once

// The parts of a node that most nodes never use: its actions, timers and listeners, and its
// place in the scheduler. Private to the core.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/KeyListener.h"
#include "platform/core/Node.h"
#include "platform/core/TouchListener.h"

namespace pf {

struct Node::Impl {
    static constexpr size_t kNoSlot = std::numeric_limits<size_t>::max();

    struct RunningAction {
        std::unique_ptr<Action> action;
        std::uint64_t addedInPass = 0;  // the pass that must not advance it yet
        bool started = false;
        bool stopped = false;  // waits for the end of the pass to be destroyed
    };

    // Held by pointer: a timer's callback may run while the list grows.
    struct Timer {
        std::string key;
        std::function<void(float)> callback;
        double interval = 0.0;
        double elapsed = 0.0;    // towards the next call
        double sinceCall = 0.0;  // handed to the callback
        std::uint64_t addedInPass = 0;
        bool once = false;
        bool removed = false;
    };

    std::vector<RunningAction> actions;
    size_t stoppedActions = 0;
    bool runningActions = false;

    std::vector<std::unique_ptr<Timer>> timers;
    size_t removedTimers = 0;
    bool runningTimers = false;

    bool updateScheduled = false;
    // Place in each of the scheduler's lists (Scheduler::Work), or kNoSlot.
    size_t slots[3] = {kNoSlot, kNoSlot, kNoSlot};

    std::vector<std::unique_ptr<TouchListener>> touchListeners;
    std::vector<std::unique_ptr<KeyListener>> keyListeners;
};

}  // namespace pf
