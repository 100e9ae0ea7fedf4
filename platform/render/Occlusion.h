#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/render/DrawList.h"

namespace pf {

// Columns [left, right) and rows [bottom, top) of a target's pixels or a texture's texels,
// rows in the order GL stores them (a texture's row r spans v from r / height to
// (r + 1) / height; a canvas's row r is its r-th pixel row from the bottom).
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool empty() const { return right <= left || top <= bottom; }
    long long area() const {
        return empty() ? 0 : static_cast<long long>(right - left) * (top - bottom);
    }
    bool operator==(const PixelBox&) const = default;
};

// What of a canvas holds only opaque pixels: one box, kept as the canvas is drawn into. A
// clear to an opaque colour makes the whole canvas opaque and any other clear none of it;
// a draw that may lower alpha takes its box away, keeping the largest part of the box
// left around it. Blends that keep opaque pixels opaque (keepsOpaque) take nothing away.
class OpaqueArea {
  public:
    void cleared(int width, int height, float alpha);
    void lowered(const PixelBox& drawn);
    const PixelBox& box() const { return box_; }

    // Whether a draw with this blend leaves alpha 1 wherever the target had it: the
    // destination keeps its whole alpha (ONE) or what the source covers of it is added
    // back in full (ONE_MINUS_SRC_ALPHA under a source factor that is one there).
    static bool keepsOpaque(BlendFunc blend);

  private:
    PixelBox box_;
};

// The target a run of commands is drawn onto: its size in pixels and its pixels per unit.
struct OcclusionTarget {
    int pixelWidth = 0;
    int pixelHeight = 0;
    float pixelsPerUnitX = 1;
    float pixelsPerUnitY = 1;
};

// Finds the commands of a run that cannot be seen: they lie wholly outside the target, or
// every pixel they could touch is painted over, later in the run, by opaque texels of one
// shape. Such a cover is an axis-aligned
// quad (not a tight shape) of a command that replaces what lies below where its texels are
// opaque: the backend says which texels of a command's texture those are (opaqueTexels;
// empty for a command that does not replace, such as a translucent tint or another blend).
// The opaque texels are taken one texel in from every side that is not the texture's edge
// (bilinear sampling reaches half a texel out; the rest is slack for rounding), and a
// covered command's bounds must lie half a pixel inside the cover on every side within the
// target, so that snapping vertices to the raster's grid cannot let a pixel through.
//
// The run, commands [first, end) of `list`, must be Triangles drawn one after the other on
// one target with the same clip in force (a clip limits cover and covered alike; a mask
// being written is no run to look into). Sets hidden[i] for the hidden ones (hidden is
// resized to the list's commands; others are left as they are).
class Occlusion {
  public:
    // Covers kept while walking back through a run, and frames looked at per command: the
    // covers that matter are a few large quads (a background, a full-screen canvas).
    static constexpr std::size_t kMostCovers = 8;
    static constexpr std::uint32_t kMostCoverFrames = 4;

    using OpaqueTexels = std::function<PixelBox(std::size_t commandIndex)>;

    static void findHidden(const DrawList& list, std::size_t first, std::size_t end,
                           const OcclusionTarget& target, const OpaqueTexels& opaqueTexels,
                           std::vector<bool>& hidden);

    // The pixels a command's shapes may touch (their frames' bounds, grown to whole pixels
    // and one more on every side), within the target.
    static PixelBox pixelsTouched(const DrawList& list, std::size_t commandIndex,
                                  const OcclusionTarget& target);
};

}  // namespace pf
