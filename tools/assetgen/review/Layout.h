#pragma once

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

// A layout composed in code from a scene's placement table rather than read from a file;
// named as its file would be ("spa_dolly_page1").
struct NamedLayout {
    std::string name;
    std::vector<Layer> layers;
};

// The layouts composed in code, every scene's.
std::vector<NamedLayout> composedLayouts();
// The layers of the one of that name; empty when there is none.
std::vector<Layer> composedLayout(const std::string& name);

// Parses a .layout text: one layer a line, "file x y z [scaleX scaleY]", '#' starts a
// comment. File names may hold spaces: the last four or six fields are the numbers.
// Lines that do not parse are reported in `errors` ("line N: ...") and skipped.
std::vector<Layer> parseLayout(const std::string& text, std::vector<std::string>& errors);

// Layers in drawing order: by z, then by line.
std::vector<Layer> drawingOrder(std::vector<Layer> layers);

}  // namespace assetgen::review
