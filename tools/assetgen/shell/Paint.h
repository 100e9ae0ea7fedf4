#pragma once

#include <cairo.h>

#include "common/Girls.h"

namespace assetgen::shell {

// Small drawing vocabulary shared by the shell screens' art. All functions work in the
// current user space of `cr` and leave the path empty.

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);  // towards white
Rgb darker(Rgb c, double t);   // towards black

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size);

// Fills the current path with a vertical gradient from `top` to `bottom` between y0 and y1,
// then strokes it with the soft outline; keeps nothing.
void fillGradientOutlined(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1,
                          double outlineWidth);
void fillOutlined(cairo_t* cr, Rgb fill, double outlineWidth, double alpha = 1.0);
// The soft, semi-transparent outline every figure and item wears.
void strokeOutline(cairo_t* cr, double width);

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
