#pragma once

namespace pf {

// Nested clipping with the stencil buffer of the current target. Level n means n masks are
// in force; a pixel is inside all of them when its stencil value is n.
//
//   beginMask():    following draws write no colour; where they land inside the enclosing
//                   masks, the stencil goes from n to n + 1.
//   beginClipped(): following draws show only where the stencil is n (the new level).
//   end():          the caller then draws over the whole target once (endPass()), which
//                   brings every pixel above n - 1 back to n - 1; drawing goes on clipped
//                   by the enclosing masks.
class GlStencilClip {
  public:
    enum class Mode { Off, Mask, Clipped };

    void reset();  // no masks, stencil test off (the stencil itself is left as it is)
    void beginMask();
    void beginClipped();
    // False when no mask is in force (nothing to end).
    bool beginEnd();
    void finishEnd();
    // Sets GL to the current mode again (after a clear touched the colour mask).
    void apply() const;

    int level() const { return level_; }
    Mode mode() const { return mode_; }

  private:
    int level_ = 0;
    Mode mode_ = Mode::Off;
};

}  // namespace pf
