#pragma once

namespace assetgen {

// A point in the drawing's user space: design units (768 x 1024, origin bottom-left, y up) on
// the canvases that draw in design space, pixels elsewhere.
struct Point {
    double x, y;
};

}  // namespace assetgen
