#pragma once

namespace web {

// The page's one canvas: the game draws into it and takes its touches from it.
inline constexpr const char* kCanvas = "#canvas";

// The canvas's pixels per CSS pixel (the page sizes its pixels to the screen's); 1 while
// it has no size.
float canvasPixelsPerCssPixel();

}  // namespace web
