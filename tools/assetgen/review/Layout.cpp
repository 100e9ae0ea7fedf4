#include "review/Layout.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "dressup/WardrobeLooks.h"
#include "makeup/ReviewLayouts.h"
#include "shell/ShellLayouts.h"
#include "spa/SpaLayouts.h"

namespace assetgen::review {
namespace {

bool toNumber(const std::string& word, double& value) {
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    // The whole word must be used up, so "01.png" is not a number although strtod reads 1 from its
    // start.
    return !word.empty() && end == word.c_str() + word.size();
}

// The count of trailing words that are numbers (at most six).
size_t trailingNumbers(const std::vector<std::string>& words) {
    // The first word is never counted, so a name remains; an empty list would make size() - 1
    // wrap.
    size_t n = 0;
    double v = 0;
    while (n < words.size() - 1 && n < 6 && toNumber(words[words.size() - 1 - n], v)) ++n;
    return n;
}

}  // namespace

std::vector<Layer> parseLayout(const std::string& text, std::vector<std::string>& errors) {
    std::vector<Layer> layers;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
        if (w.empty()) continue;
        // File names end in an extension, so the numbers are exactly the trailing numeric words.
        const size_t numbers = w.size() >= 2 ? trailingNumbers(w) : 0;
        // Counting up to six lets a surplus show: "a.png 1 2 3 4 5 6" gives 6 and is reported.
        if (numbers != 3 && numbers != 5) {
            errors.push_back("line " + std::to_string(number) +
                             ": expected file x y z [scaleX scaleY]");
            continue;
        }
        Layer layer;
        layer.line = number;
        // With "my hat.png 10 20 3" there are five words and three numbers, so words 0 and 1 are
        // rejoined with one space.
        for (size_t i = 0; i + numbers < w.size(); ++i) layer.file += (i ? " " : "") + w[i];
        std::vector<double> v(numbers);
        for (size_t i = 0; i < numbers; ++i) toNumber(w[w.size() - numbers + i], v[i]);
        layer.x = v[0];
        layer.y = v[1];
        layer.z = v[2];
        if (numbers == 5) {
            layer.scaleX = v[3];
            layer.scaleY = v[4];
        }
        layers.push_back(layer);
    }
    return layers;
}

std::vector<NamedLayout> composedLayouts() {
    std::vector<NamedLayout> layouts = shell::shellLayouts();
    for (NamedLayout& layout : spa::spaLayouts()) layouts.push_back(std::move(layout));
    for (NamedLayout& layout : makeup::reviewLayouts()) layouts.push_back(std::move(layout));
    for (NamedLayout& layout : dressup::wardrobeReviewLayouts())
        layouts.push_back(std::move(layout));
    return layouts;
}

std::vector<Layer> composedLayout(const std::string& name) {
    for (NamedLayout& layout : composedLayouts()) {
        if (layout.name == name) return std::move(layout.layers);
    }
    return {};
}

std::vector<Layer> drawingOrder(std::vector<Layer> layers) {
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.z != b.z ? a.z < b.z : a.line < b.line;
    });
    return layers;
}

}  // namespace assetgen::review
