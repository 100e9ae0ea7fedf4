#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assetgen::spa {

// One image of the spa screen: its file, the node position its art is drawn for (0, 0 for
// tools, which are drawn about their own centre), its size (the node's touch rectangle) and
// how to draw it in design coordinates.
struct SpaImage {
    std::string file;
    double x, y;
    int width, height;
    std::function<void(cairo_t*)> draw;
    bool fillsImage = false;  // art that runs to the image edge on purpose (backgrounds)
    double anchorX = 0.5, anchorY = 0.5;
};

std::vector<SpaImage> spaImages();

}  // namespace assetgen::spa
