#pragma once

#include <cairo.h>

// The four treatments painted onto the face: each covers the skin (not the eyes or lips),
// and each has its own clearly different look.
namespace assetgen::spa {

void drawSoapMask(cairo_t* cr);   // white foam with bubbles
void drawClayMask(cairo_t* cr);   // lotion 1: green clay
void drawRoseMask(cairo_t* cr);   // lotion 2: pink rose cream
void drawHoneyMask(cairo_t* cr);  // lotion 3: golden honey

}  // namespace assetgen::spa
