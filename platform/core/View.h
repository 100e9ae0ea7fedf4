#pragma once

#include <string>

#include "platform/core/Rect.h"
#include "platform/render/WindowArea.h"

namespace pf {

// The drawing view: maps the window's pixels to the design space.
//
// Fixed-height policy: the visible height is always the design height, and the visible
// area's shape is the frame's, kept between kNarrowest (9:16) and kWidest (3:4): the
// visible width is the frame width divided by (frame height / design height), rounded up.
// A frame narrower or wider than that is letterboxed: the visible area is the largest
// rectangle of the nearest allowed shape, centred in it. On a 3:4 frame with design
// 768 x 1024 the visible size is 768 x 1024; on 9:16 it is 576 x 1024; on 20:9 also
// 576 x 1024, with bands above and below; in landscape 768 x 1024 with bands at the sides.
// Exact fit stretches the design resolution over the frame (visible size = design size,
// one scale per axis). A view starts as a 768 x 1024 frame showing the 768 x 1024 design
// space.
//
// The visible size is what a screen is built for. The screen on show keeps the shape it
// was built for (showShape) when the frame changes under it: it is drawn at that shape,
// as large as fits and centred, until the next screen, so that nothing it laid out is cut
// off, stretched or left uncovered, and touches land where it is drawn.
class View {
  public:
    enum class Policy { FixedHeight, ExactFit };
    // The allowed shapes of the visible area under fixed height, width over height.
    static constexpr float kNarrowest = 9.0f / 16.0f;
    static constexpr float kWidest = 3.0f / 4.0f;

    explicit View(std::string name = "view") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Size of the drawing surface in pixels.
    void setFrameSize(float width, float height);
    Size frameSize() const { return frame_; }
    void setDesignResolution(float width, float height, Policy policy);
    Size designResolution() const { return design_; }

    // The visible area a screen built now lays itself out in (design units).
    Size visibleSize() const { return visible_; }
    Vec2 visibleOrigin() const { return {0, 0}; }
    // The shape (visible size) of the screen on show; an empty size shows the visible size.
    void showShape(Size shape);
    Size shownSize() const { return shown_; }
    // Where in the frame the shown shape is drawn (pixels from the bottom-left).
    WindowArea drawnArea() const { return area_; }
    // Pixels per design unit (vertically; the same horizontally under fixed height).
    float scale() const { return scale_; }
    float scaleX() const { return scaleX_; }
    // Window pixels (y down) to drawing coordinates (design units, y up), and back.
    Vec2 viewToDrawing(Vec2 pixel) const;
    Vec2 drawingToView(Vec2 point) const;

  private:
    void recompute();
    void placeShown();
    std::string name_;
    Size frame_{768, 1024};
    Size design_{768, 1024};
    Policy policy_ = Policy::FixedHeight;
    Size visible_{768, 1024};
    WindowArea visibleArea_{0, 0, 768, 1024};  // where the visible size fits the frame
    Size asked_;                               // the shape showShape was given
    Size shown_{768, 1024};
    WindowArea area_{0, 0, 768, 1024};
    float scale_ = 1.0f;
    float scaleX_ = 1.0f;
};

}  // namespace pf
