#pragma once

#include <cairo.h>

namespace assetgen::shell {

// The game's name, two lines in friendly letters with a little crown, centred on (cx, cy)
// and about `width` across. Used by the splash picture and the menu title.
inline constexpr const char* kGameTitleTop = "Princess";
inline constexpr const char* kGameTitleBottom = "Makeover";
void drawGameTitle(cairo_t* cr, double cx, double cy, double width);

}  // namespace assetgen::shell
