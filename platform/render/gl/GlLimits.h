#pragma once

namespace pf {

// The longest side of a canvas the current GL context can draw into whole: the smallest of
// its largest texture, renderbuffer (the canvas's stencil) and viewport. 0 without a context.
int glLargestTargetSide();

// The OpenGL ES major version of the current context (2 for a WebGL 1 context); 0 without.
int glesMajorVersion();

// The current context names `extension` among its extensions.
bool glHasExtension(const char* extension);

}  // namespace pf
