#pragma once

namespace pf {

// The longest side of a canvas the current GL context can draw into whole: the smallest of
// its largest texture, renderbuffer (the canvas's stencil) and viewport. 0 without a context.
int glLargestTargetSide();

}  // namespace pf
