#pragma once

#include <memory>

namespace pf {

class Node;

// Something that changes a node over time: run it with Node::runAction.
//
// Timing rules (tested in tests/platform):
// - A frame delivers input, then runs timers, then advances actions, then draws.
// - An action started before a frame's action pass (at construction, from input, from a
//   timer) is first advanced in that pass by the frame's full step. One started during the
//   action pass itself (from a callback action) is first advanced in the next frame.
// - Time is summed in double precision; an action of duration d is done in the frame in
//   which its elapsed time reaches d (within 1e-6 s), and it then sits exactly on its end
//   value. A zero-length action completes in its first advance.
// - In a sequence, time left over when one action ends goes to the next, so a callback that
//   follows a 0.5 s move runs in the frame that crosses 0.5 s.
// - Several actions on one node run side by side; starting one stops none. Later-started
//   actions are applied after earlier ones in a pass, so where two set the same property
//   the later one shows.
// - A callback action runs in its first advance. A sequence, a callback or a zero-length
//   action passes the whole step it did not use on to what follows it.
// - Moves, scales and rotations read their start value from the node when they start (in
//   their first advance) and go in a straight line to their end value: rotateTo(1, 500)
//   turns from the current angle to 500 degrees, the long way if that is the way.
//   moveBy(d, delta) ends at start + delta.
// - A finished action is removed from its node (numberOfRunningActions drops) in the pass
//   in which it finishes. Stopping an action from any callback, its own included, is safe:
//   it is destroyed after the pass.
class Action {
  public:
    virtual ~Action() = default;

    // Called right before the first advance, with the node it runs on. Calling it again
    // restarts the action from its beginning (repeat-forever does).
    virtual void start(Node& target);
    // Advances by dt seconds.
    virtual void step(double dt) = 0;
    virtual bool isDone() const = 0;
    // A fresh, unstarted copy (repeat-forever and sequences restart their children).
    virtual std::unique_ptr<Action> clone() const = 0;
    // Once done: the part of the last step this action did not use.
    virtual double overshoot() const { return 0.0; }

    Node* target() const { return target_; }
    void setTag(int t) { tag_ = t; }
    int tag() const { return tag_; }

  protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action over a duration, driven by update(t) with t going 0..1 (easing wraps these).
class IntervalAction : public Action {
  public:
    explicit IntervalAction(double duration) : duration_(duration) {}
    double duration() const { return duration_; }
    double elapsed() const { return elapsed_; }

    void start(Node& target) override;
    void step(double dt) override;
    bool isDone() const override;
    // Sets the state for progress t in [0, 1]; update(1) must give exactly the end value.
    virtual void update(double t) = 0;
    // Time of the last step not used by this action once done (for sequences).
    double overshoot() const override;

  protected:
    bool reachedEnd() const;
    double duration_;
    double elapsed_ = 0.0;
    bool started_ = false;
};

}  // namespace pf
