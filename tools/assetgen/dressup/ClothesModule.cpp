// Every clothing item of the wardrobe. Each item is checked to show its main colour at one of
// its category's probe points; those points are what the photo tests look for (items.txt).
#include <cmath>
#include <cstdio>
#include <string>

#include "common/Registry.h"
#include "dressup/Items.h"
#include "dressup/Wardrobe.h"
#include "dressup/Write.h"

namespace dressup {
namespace {

// Only fully opaque pixels count, so a blended edge cannot pass as the main colour. Each channel
// may be off by 3: a reference of 0.5 is 127.5 and accepts 125 to 130.
bool sameColour(Pixel p, Rgb c) {
    auto near = [](int v, double ref) { return std::abs(v - ref * 255) <= 3; };
    return p.a == 255 && near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b);
}

// The buffer fits six digits and the terminator, which holds as long as each channel lies within 0
// to 1.
std::string hex(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)),
                  static_cast<int>(std::lround(c.b * 255)));
    return buf;
}

// Renders each item, then looks for its main colour in the finished image, so trims and outlines
// drawn over a probe point count against it.
std::string generateCategory(const assetgen::Output& out, const Category& c) {
    std::string lines;
    for (size_t i = 0; i < c.numbers.size(); ++i) {
        const int item = static_cast<int>(i);
        const std::string file = c.prefix + twoDigits(c.numbers[i]) + ".png";
        Image image = renderAtNode(c.node, [&](cairo_t* cr) { c.draw(cr, item); });
        const Rgb main = c.colour(item);
        const Point* found = nullptr;
        // The first match wins, so the order of the probes decides which point is listed.
        for (const Point& p : c.probes) {
            if (sameColour(pixelAt(image, p), main)) {
                found = &p;
                break;
            }
        }
        // A miss is only reported: the item gets no line in the list, but its image is still
        // written and the run goes on.
        if (found == nullptr) {
            std::fprintf(stderr,
                         "assetgen: dressup: %s shows its colour at none of its probe points\n",
                         file.c_str());
        } else {
            char buf[160];
            std::snprintf(buf, sizeof buf, "%s %.1f %.1f %s\n", file.c_str(), found->x, found->y,
                          hex(main).c_str());
            lines += buf;
        }
        write(out, file, image);
    }
    return lines;
}

void generate(const assetgen::Output& out) {
    std::string items =
        "# file x y rrggbb: a design point each clothing image covers, in its main colour\n"
        "# family x y: a design point every variant of a face-layer family covers\n";
    // This order is also the order of the lines in the list.
    for (const Category& c : {dresses(), tops(), bottoms(), coats(), stockings(), shoes(), gloves(),
                              bracelets(), bags()}) {
        items += generateCategory(out, c);
    }
    items += faceFeatureLines();
#ifdef DRESSUP_WRITE_ITEMS
    out.writeText("items.txt", items);  // copied into the source folder by update-items.sh
#endif
}

const assetgen::AssetModule reg("dressup-clothes", generate);

}  // namespace
}  // namespace dressup
