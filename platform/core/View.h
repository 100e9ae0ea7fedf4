#pragma once

#include <string>

#include "platform/core/Rect.h"

namespace pf {

// The drawing view: maps the window's pixels to the design space.
//
// Fixed-height policy: the visible height is always the design height; the visible width is
// the frame width divided by (frame height / design height), rounded up. Nothing is
// letter-boxed. On a 3:4 frame with design 768 x 1024 the visible size is 768 x 1024; on
// 9:16 it is 576 x 1024. Exact fit stretches the design resolution over the frame (visible
// size = design size, one scale per axis). A view starts as a 768 x 1024 frame showing the
// 768 x 1024 design space.
class View {
  public:
    enum class Policy { FixedHeight, ExactFit };

    explicit View(std::string name = "view") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Size of the drawing surface in pixels.
    void setFrameSize(float width, float height);
    Size frameSize() const { return frame_; }
    void setDesignResolution(float width, float height, Policy policy);
    Size designResolution() const { return design_; }

    Size visibleSize() const { return visible_; }
    Vec2 visibleOrigin() const { return {0, 0}; }
    // Pixels per design unit (vertically; the same horizontally under fixed height).
    float scale() const { return scale_; }
    float scaleX() const { return scaleX_; }
    // Window pixels (y down) to drawing coordinates (design units, y up).
    Vec2 viewToDrawing(Vec2 pixel) const;
    Vec2 drawingToView(Vec2 point) const;

  private:
    void recompute();
    std::string name_;
    Size frame_{768, 1024};
    Size design_{768, 1024};
    Policy policy_ = Policy::FixedHeight;
    Size visible_{768, 1024};
    float scale_ = 1.0f;
    float scaleX_ = 1.0f;
};

}  // namespace pf
