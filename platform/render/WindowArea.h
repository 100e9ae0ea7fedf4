#pragma once

namespace pf {

// A rectangle of the window's pixels, from its bottom-left corner (as GL counts them):
// where a frame is drawn when the window's shape is not the one drawn (the rest is the
// letterbox).
struct WindowArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const WindowArea&) const = default;
};

}  // namespace pf
