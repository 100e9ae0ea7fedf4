/*
 * Turns a node's position, anchor, size, scale and rotation into an affine matrix and answers
 * space conversions and bounds from it. The setters store a value and mark the cached matrix
 * dirty; nodeToParentTransform rebuilds it on the next request, and the other queries go through
 * it. World matrices are not cached, so moving a parent needs no notice to its descendants.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Node.h"

namespace pf {

void Node::setPosition(Vec2 p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    markTransformDirty();
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

// The size enters the matrix through the anchor offset, which is a fraction of it, so a resize
// moves the node's origin too.
void Node::setContentSize(Size s) {
    contentSize_ = s;
    markTransformDirty();
}

void Node::setScale(float s) {
    setScale(s, s);
}

void Node::setScaleX(float s) {
    setScale(s, scaleY_);
}

void Node::setScaleY(float s) {
    setScale(scaleX_, s);
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

// translate(position) * rotate(clockwise) * scale * translate(-anchor). With the anchor
// ignored for position, the node's origin (not its anchor) lands on the position; rotation
// and scale still turn about the anchor.
Affine Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    const Vec2 anchor{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    const Vec2 at = ignoreAnchor_ ? position_ + anchor : position_;
    float cosR = 1.0f;
    float sinR = 0.0f;
    if (rotation_ != 0.0f) {
        const double radians = double(rotation_) * std::numbers::pi / 180.0;
        cosR = static_cast<float>(std::cos(radians));
        sinR = static_cast<float>(std::sin(radians));
        // Quarter turns give exact boxes: cos 90 is 6e-17 in double, and should be 0.
        if (std::abs(cosR) < 1e-7f) cosR = 0.0f;
        if (std::abs(sinR) < 1e-7f) sinR = 0.0f;
    }
    Affine t;
    t.a = cosR * scaleX_;
    // The minus sign makes the turn clockwise with y up: at 90 degrees the x axis (1, 0) maps to
    // (0, -1).
    t.b = -sinR * scaleX_;
    t.c = sinR * scaleY_;
    t.d = cosR * scaleY_;
    // Chosen so that the anchor lands on `at`: size 100 x 50, anchor (0.5, 0.5), position (200,
    // 100), scale 2 and no rotation give tx = 200 - 100 = 100 and ty = 100 - 50 = 50.
    t.tx = at.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = at.y - (t.b * anchor.x + t.d * anchor.y);
    transform_ = t;
    transformDirty_ = false;
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies on the left, so the node's own transform applies first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return nodeToWorldTransform().inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Rect Node::boundingBox() const {
    const Affine t = nodeToParentTransform();
    const float w = contentSize_.width;
    const float h = contentSize_.height;
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared;
    // a 100 x 50 node turned 90 degrees gives a box 50 wide and 100 tall.
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({w, 0}), t.apply({w, h}), t.apply({0, h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace pf
