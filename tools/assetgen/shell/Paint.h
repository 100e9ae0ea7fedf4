#pragma once

#include <cairo.h>

#include "common/Girls.h"
#include "common/Paint.h"

namespace assetgen::shell {

// The shell screens' own touches on the shared drawing vocabulary. They draw in the pixels of
// their images (y down) and their outline is a little stronger than the rooms' ones. All
// functions work in the current user space of `cr` and leave the path empty.

inline constexpr double kOutlineAlpha = 0.75;

void heartPath(cairo_t* cr, double cx, double cy, double size);
// The shell's ellipses are a whole turn of arc left open where it starts.
inline void openEllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    ellipsePath(cr, cx, cy, rx, ry, PathEnds::Open);
}

// Fills the current path with a vertical gradient from `top` to `bottom` between y0 and y1,
// then strokes it with the soft outline (none when outlineWidth is 0); keeps nothing.
inline void fillGradientOutlined(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1,
                                 double outlineWidth) {
    assetgen::fillGradientOutlined(cr, top, bottom, y0, y1, {outlineWidth, kOutlineAlpha});
}
inline void fillOutlined(cairo_t* cr, Rgb fill, double outlineWidth, double alpha = 1.0) {
    assetgen::fillOutlined(cr, fill, {outlineWidth, kOutlineAlpha}, alpha);
}
// The soft, semi-transparent outline every figure and item wears.
inline void strokeOutline(cairo_t* cr, double width) {
    assetgen::strokeOutline(cr, {width, kOutlineAlpha});
}

// Words in the game's friendly face (bold), centred on (cx, cy), filled with `fill`
// inside a thick white border and a thin soft outline.
void drawTitleText(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb fill,
                   Rgb fillBottom);
// White words on a button or banner: a thin outline in `outline`, no white border.
void drawLabelText(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb outline);
// The width the words would take at this size.
double textWidth(cairo_t* cr, const char* text, double size);

// True when the friendly face resolves to the real font and not a fallback.
bool titleFontAvailable();

}  // namespace assetgen::shell
