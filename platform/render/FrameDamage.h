#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Occlusion.h"

namespace pf {

// Where a frame may change the picture that the frame drawn before it left on the same
// window: a few boxes of the window target's pixels, or the whole target.
//
// Each command of a frame (a list that draws the window target alone) is recorded by what
// decides its pixels: its operation, texture, blend, shapes, and the clip masks in force
// over it. The commands of two frames are matched in order (the longest common run); a
// pixel that no unmatched command of either frame touches meets the same matched commands
// in the same order in both, so it comes out the same. The damage is therefore the boxes
// of the unmatched commands' shapes (each shape's frame, one box apiece, not one box per
// command), merged where one box costs less than two, at most kMostBoxes of them. A
// canvas drawn into since the last frame changes every command that shows it. Anything
// whose reach is not its shapes (a clear, a clip's begin or end, and so a changed mask,
// another target) damages the whole target when it does not match, as does a new target
// size.
class FrameDamage {
  public:
    // More boxes are merged, the pair that grows least first: each box is a pass over
    // the frame's commands.
    static constexpr std::size_t kMostBoxes = 16;
    // Two boxes are merged when their union has at most this many pixels more than both
    // (a pass costs about as much as shading so many pixels).
    static constexpr long long kPassPixels = 48 * 48;
    // Boxes covering more than this share of the target: the whole target is drawn.
    static constexpr double kMostShare = 0.5;

    struct Result {
        bool whole = true;
        std::vector<PixelBox> boxes;  // when not whole: where to draw, in target pixels
    };

    // Whether the canvas (render target) `texture` was drawn into since the last frame.
    using CanvasChanged = std::function<bool(const Texture& texture)>;

    // Records `list` as the frame on the window and gives what changed since the frame
    // recorded before. Whole for the first frame, after forget(), or for a list that is no
    // frame (it does not start by setting the window target, or sets another).
    Result next(const DrawList& list, const OcclusionTarget& target,
                const CanvasChanged& canvasChanged);
    // The picture on the window is not the last frame's: the next is whole.
    void forget() { known_ = false; }

    // Whether `list` draws the window target only (it starts by setting it).
    static bool isFrame(const DrawList& list);
    // Merges `boxes` as next() does: overlapping or nearby ones, then down to kMostBoxes.
    static std::vector<PixelBox> merge(std::vector<PixelBox> boxes);

  private:
    struct Record {
        std::uint64_t hash = 0;
        bool reachesAll = false;  // its pixels are not its shapes' alone
        std::uint32_t firstBox = 0;
        std::uint32_t boxCount = 0;
    };
    struct Frame {
        std::vector<Record> records;
        std::vector<PixelBox> boxes;
        OcclusionTarget target;
    };

    void record(const DrawList& list, const OcclusionTarget& target,
                const CanvasChanged& canvasChanged, Frame& out);
    // Marks which records of the two frames match (the same in the same order).
    void match(std::vector<bool>& lastMatched, std::vector<bool>& nowMatched) const;

    Frame last_;
    Frame now_;
    bool known_ = false;
    std::uint64_t changes_ = 0;  // makes a changed canvas's commands unlike any other
};

}  // namespace pf
