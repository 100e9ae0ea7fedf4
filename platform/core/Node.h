#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/core/Affine.h"
#include "platform/core/Rect.h"

namespace pf {

class Action;
class DrawList;
class Scheduler;
struct KeyListener;
struct TouchListener;

// A node of the scene graph.
//
// Ownership: a parent owns its children (std::unique_ptr); addChild returns a raw,
// non-owning pointer that stays valid as long as the tree holds the node. Removing a node
// while any callback runs is safe: removeFromParent() detaches it at once and destroys it
// after the current frame.
//
// Geometry: position is where the anchor point sits in the parent's space (default anchor
// (0.5, 0.5): the node's centre). Rotation is in degrees, clockwise. Scale is applied about
// the anchor. Children are drawn in order of local z, equal z in order of addition (later
// on top); children with z < 0 are drawn below their parent. Changing a child's z counts
// as a new addition among the children of its new z; setting the z it has changes nothing.
//
// Time: actions and timers belong to their node, advance only while the node is part of
// the running scene (between onEnter and onExit) and die with it. A node that leaves the
// scene keeps them, frozen. Timing rules are in Action.h and Scheduler.h.
//
// Input: a node may own touch and key listeners; they hear events while the node is in the
// running scene and its listeners are not paused (whether it is visible does not matter).
// The node drawn on top hears first; a node's listeners hear in the order they were added.
//
// Lifetime: with no director, removeFromParent and removeAllChildren destroy at once.
class Node {
  public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> create();

    // --- tree ---
    Node* addChild(std::unique_ptr<Node> child, int localZ = 0);
    Node* addChild(std::unique_ptr<Node> child, int localZ, int tag);
    template <class T>
    T* add(std::unique_ptr<T> child, int localZ = 0) {
        return static_cast<T*>(addChild(std::unique_ptr<Node>(std::move(child)), localZ));
    }
    // Detaches this node from its parent now (it leaves the running scene at once) and
    // destroys it after the current frame.
    void removeFromParent();
    // The same for every child.
    void removeAllChildren();
    Node* parent() const { return parent_; }
    // Children in drawing order (z, then order of addition).
    const std::vector<std::unique_ptr<Node>>& children() const;
    Node* childByTag(int tag) const;
    // Depth-first search of the subtree (this node excluded) for a node with this name.
    Node* findByName(const std::string& name) const;

    void setLocalZOrder(int z);
    int localZOrder() const { return localZ_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }

    // --- geometry ---
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 position() const { return position_; }
    void setAnchorPoint(Vec2 a);
    Vec2 anchorPoint() const { return anchor_; }
    // When true, the node's origin (not its anchor) sits at its position (scenes, layers, menus).
    void setIgnoreAnchorForPosition(bool ignore);
    void setContentSize(Size s);
    Size contentSize() const { return contentSize_; }
    void setScale(float s);
    void setScaleX(float s);
    void setScaleY(float s);
    void setScale(float sx, float sy);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setRotation(float degrees);
    float rotation() const { return rotation_; }
    void setVisible(bool v) {
        visible_ = v;
        drawingChanged();
    }
    bool isVisible() const { return visible_; }
    // 0..255. Kept exactly: games keep play state in it.
    void setOpacity(std::uint8_t o) {
        opacity_ = o;
        drawingChanged();
    }
    std::uint8_t opacity() const { return opacity_; }
    // Tint (rgb; alpha ignored), multiplied into the node's own drawing.
    void setColor(Color4B c) {
        color_ = c;
        drawingChanged();
    }
    Color4B color() const { return color_; }

    // Rectangle of the content (0, 0, w, h) transformed into the parent's space: position,
    // anchor, size, scale and rotation applied (the axis-aligned box around it).
    Rect boundingBox() const;
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // --- lifecycle ---
    // Construction step of subclasses; returns false when construction failed.
    virtual bool init() { return true; }
    virtual void onEnter();  // called when the node joins the running scene (children after)
    virtual void onExit();   // called when it leaves it
    bool isRunning() const { return running_; }

    // --- actions (see Action.h for timing) ---
    Action* runAction(std::unique_ptr<Action> action);
    void stopAction(Action* action);
    void stopAllActions();
    size_t numberOfRunningActions() const;

    // --- timers (see Scheduler.h for timing) ---
    // Repeating: first call `interval` seconds after scheduling, then every `interval`
    // (0 = every frame). The callback gets the time since its previous call. Scheduling
    // again under the same key replaces the timer.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // One-shot: called once `delay` seconds after scheduling, then removed.
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Per-frame update hook called every frame while running (after timers, before actions).
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // --- input ---
    TouchListener* addTouchListener(std::unique_ptr<TouchListener> listener);
    KeyListener* addKeyListener(std::unique_ptr<KeyListener> listener);
    const std::vector<std::unique_ptr<TouchListener>>& touchListeners() const;
    const std::vector<std::unique_ptr<KeyListener>>& keyListeners() const;
    // Pauses or resumes this node's listeners (and, with recursive, those of its subtree).
    // A paused listener hears nothing: no new touches, and no moves or ends of a touch it
    // claimed before (the claim holds; it hears the touch again once resumed).
    void pauseListeners(bool recursive = false);
    void resumeListeners(bool recursive = false);
    bool listenersPaused() const { return listenersPaused_; }

    // --- drawing ---
    // Draws the node and its subtree into `out` with the given parent-to-world transform.
    virtual void visit(DrawList& out, const Affine& parentToWorld);
    // Draws this node alone; `nodeToWorld` is its full transform.
    virtual void draw(DrawList& /*out*/, const Affine& /*nodeToWorld*/) {}

  protected:
    // Children below (z < 0), this node's draw, then the other children: what visit does
    // once the node's own transform is known.
    void visitContent(DrawList& out, const Affine& nodeToWorld);
    // What this node draws may differ from the last frame built: every change to what a
    // node draws calls it, so that a frame at rest need not be built (Director).
    static void drawingChanged();

  private:
    friend class Scheduler;
    struct Impl;
    void sortChildrenIfNeeded() const;
    void enterTree(Node* parent);
    std::unique_ptr<Node> detachChild(Node* child);
    Impl& impl();
    // Joins the scheduler's lists for the work it has, if running.
    void registerForTime();
    // Called by the scheduler: one pass over this node's timers or actions.
    void runTimers(double dt, std::uint64_t pass);
    void runActions(double dt, std::uint64_t pass);
    bool hasWork(int work) const;
    void markTransformDirty() {
        transformDirty_ = true;
        drawingChanged();
    }

    // What every frame touches comes first, to share a cache line.
    std::unique_ptr<Impl> impl_;  // actions, timers, listeners: allocated on first use
    bool running_ = false;
    bool visible_ = true;
    mutable bool transformDirty_ = true;
    bool ignoreAnchor_ = false;
    std::uint8_t opacity_ = 255;
    bool listenersPaused_ = false;
    mutable bool childrenDirty_ = false;
    Vec2 position_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    Vec2 anchor_{0.5f, 0.5f};
    Size contentSize_;
    Color4B color_;
    mutable Affine transform_;  // node to parent, rebuilt when geometry changes
    int localZ_ = 0;
    int tag_ = -1;
    Node* parent_ = nullptr;
    mutable std::vector<std::unique_ptr<Node>> children_;
    std::uint64_t arrival_ = 0;      // order of addition among siblings
    std::uint64_t nextArrival_ = 0;  // next arrival number handed to a child
    std::string name_;
};

}  // namespace pf
