#pragma once

#include <string>

#include "assets/Decoders.h"

namespace assets_test {

// An image placed as a node: centred at design (x, y), y up, scaled by (sx, sy).
struct Placed {
    std::string file;
    double x = 0, y = 0;
    double sx = 1, sy = 1;
};

// The node's bounding box in design units: the touch rectangle of a button.
struct Box {
    double left = 0, bottom = 0, right = 0, top = 0;
    double width() const { return right - left; }
    double height() const { return top - bottom; }
};

// The decoded image of a generated file, loaded once per test run (null if missing).
const Picture* pictureOf(const std::string& file);

// The box of a placed image; false if its file is missing.
bool boxOf(const Placed& p, Box& box);

// Boxes meet when they overlap or touch (edges count), as the game's hit tests do.
bool meet(const Box& a, const Box& b);

// Alpha (0..255) of the placed image at a design point; 0 outside it.
int alphaAt(const Placed& p, const Picture& picture, double designX, double designY);

// The straight (not premultiplied) colour and alpha of the placed image at a design point;
// all 0 outside it.
struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
};
Pixel pixelAt(const Placed& p, const Picture& picture, double designX, double designY);

}  // namespace assets_test
