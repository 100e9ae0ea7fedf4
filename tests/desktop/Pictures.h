#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/io/Image.h"

namespace desktop_test {

// Comparisons of window pictures (rows from the top) with the game's art, placed in design
// units (y up) at scale 1, as on a 768 x 1024 window. Only the art's opaque pixels count:
// those are drawn exactly where nothing else covers them.

// A sprite's image with its centre at design (x, y).
struct Placed {
    const pf::Image* image;
    float x;
    float y;
};

// Colours within `tolerance` on each of red, green and blue.
bool near(pf::Color4B a, pf::Color4B b, int tolerance);
// The picture's pixel at design point (x, y).
pf::Color4B pixelAt(const pf::Image& picture, float x, float y);

// Share of the sprite's opaque pixels that `picture` shows in the sprite's own colours.
double shownShare(const pf::Image& picture, Placed sprite, int tolerance = 3);
// Share of the sprite's opaque pixels at which `picture` and `reference` differ.
double differingShare(const pf::Image& picture, const pf::Image& reference, Placed sprite,
                      int tolerance = 3);
// Share of all pixels outside the sprites' rectangles at which the two pictures differ.
double differingShareOutside(const pf::Image& a, const pf::Image& b,
                             const std::vector<Placed>& sprites, int tolerance = 3);

}  // namespace desktop_test
