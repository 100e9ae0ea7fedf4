#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "dressup/Paint.h"

// One clothing category of the wardrobe: its files, node, art and the points where each item is
// sure to show its main colour.
namespace dressup {

struct Category {
    std::string prefix;        // "dressup_dress_"
    std::vector<int> numbers;  // the file numbers, in cycle order
    Point node;
    std::function<void(cairo_t*, int item)> draw;  // item: 0-based position in the cycle
    std::function<Rgb(int item)> colour;           // the item's main colour
    std::vector<Point>
        probes;  // candidate points, best first (the first one in the main colour wins)
};

std::vector<int> oneTo(int n);

Category dresses();
Category tops();
Category bottoms();
Category coats();
Category stockings();
Category shoes();
Category gloves();
Category bracelets();
Category bags();

}  // namespace dressup
