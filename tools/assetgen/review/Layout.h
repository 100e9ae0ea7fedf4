#pragma once

#include <functional>
#include <string>
#include <vector>

namespace assetgen::review {

// One layer of a composition: an image centred at design (x, y), y up, stacked by z.
struct Layer {
    std::string file;
    double x = 0, y = 0, z = 0;
    double scaleX = 1, scaleY = 1;
    int line = 0;  // line number in the file: the tie-breaker between equal z
};

// Parses a .layout text: one layer a line, "file x y z [scaleX scaleY]", '#' starts a
// comment. File names may hold spaces: the last four or six fields are the numbers.
// Lines that do not parse are reported in `errors` ("line N: ...") and skipped.
std::vector<Layer> parseLayout(const std::string& text, std::vector<std::string>& errors);

// A layout made in code from a placement table, in place of a .layout file: a file-scope
// TableLayout object registers it, and the review renders it as "layout_<name>.png".
struct TableLayoutEntry {
    std::string name;
    std::function<std::vector<Layer>()> layers;
};
std::vector<TableLayoutEntry>& tableLayouts();

struct TableLayout {
    TableLayout(std::string name, std::function<std::vector<Layer>()> layers) {
        tableLayouts().push_back({std::move(name), std::move(layers)});
    }
};

// Layers in drawing order: by z, then by line.
std::vector<Layer> drawingOrder(std::vector<Layer> layers);

}  // namespace assetgen::review
