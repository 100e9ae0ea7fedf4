#include "platform/core/Node.h"

#include <algorithm>

#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/NodeImpl.h"
#include "platform/core/Scheduler.h"

namespace pf {

namespace {

// Gives a detached node to the director to destroy after the frame, or destroys it now.
void release(std::unique_ptr<Node> node) {
    // Without a director nothing takes the pointer, and the parameter destroys the node on return.
    if (hasDirector()) {
        director().releaseLater(std::move(node));
    }
}

// Children that are still ours, snapshot before calling out: a callback may change the list.
std::vector<Node*> snapshot(const std::vector<std::unique_ptr<Node>>& children) {
    std::vector<Node*> nodes;
    nodes.reserve(children.size());
    for (const auto& child : children) nodes.push_back(child.get());
    return nodes;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    if (impl_ && hasDirector()) {
        director().scheduler().remove(*this);
        // Touch claims hold raw node pointers, and only nodes with touch listeners can have any.
        if (!impl_->touchListeners.empty()) director().events().forget(*this);
    }
}

std::unique_ptr<Node> Node::create() {
    auto node = std::make_unique<Node>();
    if (!node->init()) return nullptr;
    return node;
}

Node::Impl& Node::impl() {
    if (!impl_) impl_ = std::make_unique<Impl>();
    return *impl_;
}

// --- tree ---

Node* Node::addChild(std::unique_ptr<Node> child, int localZ) {
    if (!child || child.get() == this) return nullptr;
    drawingChanged();
    Node* raw = child.get();
    raw->localZ_ = localZ;
    raw->arrival_ = nextArrival_++;
    if (!children_.empty() && children_.back()->localZ_ > localZ) childrenDirty_ = true;
    children_.push_back(std::move(child));
    raw->enterTree(this);
    return raw;
}

Node* Node::addChild(std::unique_ptr<Node> child, int localZ, int tag) {
    // The tag is set before the child enters, so onEnter already sees it.
    if (child) child->tag_ = tag;
    return addChild(std::move(child), localZ);
}

void Node::enterTree(Node* parent) {
    parent_ = parent;
    if (parent->running_ && !running_) onEnter();
}

std::unique_ptr<Node> Node::detachChild(Node* child) {
    auto found = std::find_if(children_.begin(), children_.end(),
                              [child](const auto& c) { return c.get() == child; });
    if (found == children_.end()) return nullptr;
    drawingChanged();
    std::unique_ptr<Node> owned = std::move(*found);
    children_.erase(found);
    owned->parent_ = nullptr;
    return owned;
}

void Node::removeFromParent() {
    if (!parent_) return;
    if (running_) onExit();
    if (!parent_) return;  // an onExit override removed it already
    release(parent_->detachChild(this));
}

void Node::removeAllChildren() {
    std::vector<std::unique_ptr<Node>> removed;
    removed.swap(children_);
    childrenDirty_ = false;
    drawingChanged();
    for (auto& child : removed) {
        if (child->running_) child->onExit();
        child->parent_ = nullptr;
        release(std::move(child));
    }
}

const std::vector<std::unique_ptr<Node>>& Node::children() const {
    sortChildrenIfNeeded();
    return children_;
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    std::sort(children_.begin(), children_.end(), [](const auto& l, const auto& r) {
        // Arrival breaks ties because std::sort does not keep equal elements in order: z 0, 0, -1
        // added in that order sorts to third, first, second.
        return l->localZ_ != r->localZ_ ? l->localZ_ < r->localZ_ : l->arrival_ < r->arrival_;
    });
    childrenDirty_ = false;
}

Node* Node::childByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node* Node::findByName(const std::string& name) const {
    for (const auto& child : children()) {
        // The search is depth first: a child's whole subtree is tried before its next sibling.
        if (child->name_ == name) return child.get();
        if (Node* found = child->findByName(name)) return found;
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    drawingChanged();
    if (parent_) {
        arrival_ = parent_->nextArrival_++;
        parent_->childrenDirty_ = true;
    }
}

// --- lifecycle ---

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their callbacks enters at once
    // through enterTree; the check in the loop then keeps nodes from entering twice.
    running_ = true;
    registerForTime();
    for (Node* child : snapshot(children_)) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

// Children exit before their parent, so running_ is still true here while their onExit runs.
void Node::onExit() {
    for (Node* child : snapshot(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
    running_ = false;
    if (impl_ && hasDirector()) director().scheduler().remove(*this);
}

// --- drawing ---

void Node::drawingChanged() {
    if (hasDirector()) director().sceneChanged();
}

void Node::visit(DrawList& out, const Affine& parentToWorld) {
    if (!visible_) return;
    visitContent(out, parentToWorld * nodeToParentTransform());
}

void Node::visitContent(DrawList& out, const Affine& nodeToWorld) {
    // The split below relies on sorted order: the first loop stops at the first child with z 0 or
    // more, and the second draws the rest above this node.
    sortChildrenIfNeeded();
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) {
        children_[i]->visit(out, nodeToWorld);
    }
    draw(out, nodeToWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(out, nodeToWorld);
}

}  // namespace pf
