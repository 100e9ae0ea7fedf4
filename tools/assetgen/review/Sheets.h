#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "review/Layout.h"

namespace assetgen::review {

// A contact sheet: every image on a grid over a checkerboard (so transparency shows), at
// most 1:1, each with its name and pixel size; a missing or unreadable file is a red box.
// Returns the names that could not be loaded.
std::vector<std::string> renderContactSheet(const std::string& resourceDir,
                                            const std::vector<std::string>& files,
                                            const std::string& title, const std::string& outPath);

// Draws the layers, in drawing order, into a context whose user space is the design space's
// pixels (768 x 1024, rows growing downward). Adds the names that could not be loaded.
void drawLayers(cairo_t* cr, const std::string& resourceDir, const std::vector<Layer>& layers,
                std::vector<std::string>& missing);

// A caption centred on x with its baseline at y, shrunk to fit maxWidth.
void drawLabel(cairo_t* cr, const std::string& text, double x, double y, double size,
               double maxWidth);

// A composite of the layers in the 768 x 1024 design space, each image centred on its
// position (y up) with its scale, in drawing order. Returns the names that could not be loaded.
std::vector<std::string> renderComposite(const std::string& resourceDir,
                                         const std::vector<Layer>& layers,
                                         const std::string& outPath);

}  // namespace assetgen::review
