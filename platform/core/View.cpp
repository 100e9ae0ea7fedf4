#include "platform/core/View.h"

#include <cmath>

namespace pf {

void View::setFrameSize(float width, float height) {
    frame_ = {width, height};
    recompute();
}

void View::setDesignResolution(float width, float height, Policy policy) {
    design_ = {width, height};
    policy_ = policy;
    recompute();
}

// Fixed height: one scale for both axes, taken from the heights; the visible width is the
// frame width in design units, rounded up so that the whole frame is covered. Computed in
// double so that integer frames whose width maps to a whole number stay exact.
void View::recompute() {
    if (frame_.width <= 0 || frame_.height <= 0 || design_.width <= 0 || design_.height <= 0) {
        visible_ = design_;
        scale_ = scaleX_ = 1.0f;
        return;
    }
    if (policy_ == Policy::FixedHeight) {
        const double width = std::ceil(double(frame_.width) * design_.height / frame_.height);
        visible_ = {static_cast<float>(width), design_.height};
        scale_ = scaleX_ = frame_.height / design_.height;
    } else {
        visible_ = design_;
        scale_ = frame_.height / design_.height;
        scaleX_ = frame_.width / design_.width;
    }
}

Vec2 View::viewToDrawing(Vec2 pixel) const {
    return {pixel.x / scaleX_, (frame_.height - pixel.y) / scale_};
}

Vec2 View::drawingToView(Vec2 point) const {
    return {point.x * scaleX_, frame_.height - point.y * scale_};
}

}  // namespace pf
