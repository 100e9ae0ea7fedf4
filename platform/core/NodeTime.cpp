// A node's actions, timers and update hook, and the passes the scheduler runs over them.

#include <algorithm>

#include "platform/core/Director.h"
#include "platform/core/NodeImpl.h"
#include "platform/core/Scheduler.h"

namespace pf {

namespace {

// Slack for rounding: summed frame steps can end just below an interval, which would delay the
// call by a whole frame.
constexpr double kTimeEpsilon = 1e-6;

// Passes are numbered from 1, so the 0 given between passes or without a director never equals a
// running pass, and such an entry advances in the next one.
std::uint64_t currentPass() {
    return hasDirector() ? director().scheduler().currentPass() : 0;
}

}  // namespace

// Counts only live entries, since those marked during a pass stay in the vectors until it ends.
// The scheduler drops a node from a list once this turns false.
bool Node::hasWork(int work) const {
    if (!impl_) return false;
    switch (work) {
        case Scheduler::kTimers:
            return impl_->timers.size() > impl_->removedTimers;
        case Scheduler::kUpdate:
            return impl_->updateScheduled;
        case Scheduler::kActions:
            return impl_->actions.size() > impl_->stoppedActions;
        default:
            return false;
    }
}

void Node::registerForTime() {
    // Work given to a node outside the running scene just stays in its Impl.
    if (!running_ || !hasDirector()) return;
    Scheduler& scheduler = director().scheduler();
    for (int work = 0; work < Scheduler::kWorkKinds; ++work) {
        // A node already in that list is left where it is, so this may be called after every
        // addition.
        if (hasWork(work)) scheduler.add(*this, Scheduler::Work(work));
    }
}

// --- actions ---

Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action) return nullptr;
    Action* raw = action.get();
    // Only queued here: start() is called right before the first step, in an action pass.
    impl().actions.push_back({std::move(action), currentPass()});
    registerForTime();
    return raw;
}

void Node::stopAction(Action* action) {
    if (!impl_ || !action) return;
    auto& actions = impl_->actions;
    // The pointer is compared, never dereferenced; an action already marked is passed over so that
    // it is not counted twice.
    auto found = std::find_if(actions.begin(), actions.end(), [action](const auto& a) {
        return a.action.get() == action && !a.stopped;
    });
    if (found == actions.end()) return;
    if (impl_->runningActions) {
        found->stopped = true;  // it may be the one running now: destroyed after the pass
        ++impl_->stoppedActions;
    } else {
        actions.erase(found);
    }
}

void Node::stopAllActions() {
    if (!impl_) return;
    if (!impl_->runningActions) {
        impl_->actions.clear();
        impl_->stoppedActions = 0;
        return;
    }
    for (auto& a : impl_->actions) a.stopped = true;
    // Set to the full size rather than added to, because some entries may have been marked earlier
    // in the pass.
    impl_->stoppedActions = impl_->actions.size();
}

size_t Node::numberOfRunningActions() const {
    return impl_ ? impl_->actions.size() - impl_->stoppedActions : 0;
}

// Entries are read by index: an action's step may add actions to this node (the vector
// grows, the actions themselves stay put) or stop some (they are only marked).
void Node::runActions(double dt, std::uint64_t pass) {
    Impl& d = *impl_;
    d.runningActions = true;
    const size_t count = d.actions.size();
    // The count is fixed up front, so actions appended by a step wait. The loop ends early if a
    // step takes the node out of the scene, leaving the rest frozen.
    for (size_t i = 0; i < count && running_; ++i) {
        // The pass number catches an action that another node's step added here before this node's
        // turn in the same pass.
        if (d.actions[i].stopped || d.actions[i].addedInPass == pass) continue;
        Action* action = d.actions[i].action.get();
        if (!d.actions[i].started) {
            d.actions[i].started = true;
            action->start(*this);
        }
        action->step(dt);
        // The step may have stopped its own action, which already counted it; the entry is looked
        // up again by index because the vector may have moved.
        if (action->isDone() && !d.actions[i].stopped) {
            d.actions[i].stopped = true;
            ++d.stoppedActions;
        }
    }
    d.runningActions = false;
    if (d.stoppedActions > 0) {
        std::erase_if(d.actions, [](const auto& a) { return a.stopped; });
        d.stoppedActions = 0;
    }
}

// --- timers ---

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    // Keeps at most one live timer per key; the replacement starts from zero elapsed time.
    unschedule(key);
    auto timer = std::make_unique<Impl::Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    // A negative interval becomes 0, which fires every frame.
    timer->interval = std::max(0.0, double(interval));
    timer->addedInPass = currentPass();
    impl().timers.push_back(std::move(timer));
    registerForTime();
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), delay, key);
    // schedule() always appends and runs no callback, so the last timer is the new one.
    impl_->timers.back()->once = true;
}

void Node::unschedule(const std::string& key) {
    if (!impl_) return;
    auto& timers = impl_->timers;
    for (size_t i = 0; i < timers.size(); ++i) {
        if (timers[i]->removed || timers[i]->key != key) continue;
        if (impl_->runningTimers) {
            timers[i]->removed = true;  // its callback may be on the stack
            ++impl_->removedTimers;
        } else {
            timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Stopping at the first match is enough, since schedule() leaves no second live timer with
        // this key.
        return;
    }
}

bool Node::isScheduled(const std::string& key) const {
    if (!impl_) return false;
    return std::any_of(impl_->timers.begin(), impl_->timers.end(),
                       [&key](const auto& t) { return !t->removed && t->key == key; });
}

void Node::scheduleUpdate() {
    impl().updateScheduled = true;
    registerForTime();
}

void Node::unscheduleUpdate() {
    // Only the flag changes; the node keeps its place in the update list until the scheduler
    // compacts it at the end of a tick.
    if (impl_) impl_->updateScheduled = false;
}

void Node::runTimers(double dt, std::uint64_t pass) {
    Impl& d = *impl_;
    d.runningTimers = true;
    const size_t count = d.timers.size();
    for (size_t i = 0; i < count && running_; ++i) {
        Impl::Timer* timer = d.timers[i].get();
        if (timer->removed || timer->addedInPass == pass) continue;
        timer->elapsed += dt;
        timer->sinceCall += dt;
        // With interval 1 and a first frame of 3.2 s, the timer fires once and the remainder of
        // 2.2 is cut to 0.5: the callback gets 3.2, and the next call is due 0.5 s later.
        if (timer->elapsed + kTimeEpsilon < timer->interval) continue;
        // Keep the remainder for the cadence, but never a whole interval of backlog.
        timer->elapsed = timer->interval > 0.0
                             ? std::min(timer->elapsed - timer->interval, timer->interval * 0.5)
                             : 0.0;
        const auto since = static_cast<float>(timer->sinceCall);
        timer->sinceCall = 0.0;
        // Marked before the call, so inside its own callback the key already reads as unscheduled
        // and can be scheduled again without touching this timer.
        if (timer->once) {
            timer->removed = true;
            ++d.removedTimers;
        }
        // The callback may unschedule or replace its own timer: while runningTimers is set that
        // only marks it, so the function being executed stays alive until the erase below.
        timer->callback(since);
    }
    d.runningTimers = false;
    if (d.removedTimers > 0) {
        std::erase_if(d.timers, [](const auto& t) { return t->removed; });
        d.removedTimers = 0;
    }
}

}  // namespace pf
