#include "platform/core/View.h"

#include <cmath>

namespace pf {

namespace {

// The largest area of `shape`'s proportions in a frame of `width` x `height` pixels,
// centred.
WindowArea fit(Size shape, double width, double height) {
    const double aspect = double(shape.width) / shape.height;
    double w = width;
    double h = height;
    if (width > height * aspect) {
        w = std::round(height * aspect);
    } else {
        h = std::round(width / aspect);
    }
    const int x = static_cast<int>((width - w) / 2);
    const int y = static_cast<int>((height - h) / 2);
    return {x, y, static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

void View::setFrameSize(float width, float height) {
    frame_ = {width, height};
    recompute();
}

void View::setDesignResolution(float width, float height, Policy policy) {
    design_ = {width, height};
    policy_ = policy;
    recompute();
}

void View::showShape(Size shape) {
    asked_ = shape;
    placeShown();
}

// Fixed height: the frame's shape, or the nearest allowed one; the visible width is the
// area's width in design units, rounded up so that the whole area is covered. Computed in
// double so that integer frames whose width maps to a whole number stay exact.
void View::recompute() {
    const double fw = frame_.width;
    const double fh = frame_.height;
    const WindowArea whole{0, 0, static_cast<int>(fw), static_cast<int>(fh)};
    if (fw <= 0 || fh <= 0 || design_.width <= 0 || design_.height <= 0) {
        visible_ = design_;
        visibleArea_ = whole;
    } else if (policy_ == Policy::ExactFit) {
        visible_ = design_;
        visibleArea_ = whole;
    } else if (fw > fh * kWidest || fw < fh * kNarrowest) {
        const float aspect = fw > fh * kWidest ? kWidest : kNarrowest;
        visible_ = {std::ceil(design_.height * aspect), design_.height};
        visibleArea_ = fit(visible_, fw, fh);
    } else {
        visible_ = {static_cast<float>(std::ceil(fw * design_.height / fh)), design_.height};
        visibleArea_ = whole;
    }
    placeShown();
}

// The visible size itself is drawn where it was fitted, so that a frame of an allowed
// shape is drawn whole, however its width rounds.
void View::placeShown() {
    const bool own = asked_.width <= 0 || asked_.height <= 0 || asked_ == visible_ ||
                     policy_ == Policy::ExactFit || frame_.width <= 0 || frame_.height <= 0;
    shown_ = own ? visible_ : asked_;
    area_ = own ? visibleArea_ : fit(shown_, frame_.width, frame_.height);
    if (area_.width <= 0 || area_.height <= 0 || design_.height <= 0) {
        scale_ = scaleX_ = 1.0f;
        return;
    }
    scale_ = static_cast<float>(area_.height) / design_.height;
    scaleX_ =
        policy_ == Policy::ExactFit ? static_cast<float>(area_.width) / design_.width : scale_;
}

Vec2 View::viewToDrawing(Vec2 pixel) const {
    const float fromBottom = frame_.height - pixel.y;
    return {(pixel.x - static_cast<float>(area_.x)) / scaleX_,
            (fromBottom - static_cast<float>(area_.y)) / scale_};
}

Vec2 View::drawingToView(Vec2 point) const {
    return {point.x * scaleX_ + static_cast<float>(area_.x),
            frame_.height - (point.y * scale_ + static_cast<float>(area_.y))};
}

}  // namespace pf
