#include "ShapeChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "PngFile.h"
#include "app/Placement.h"
#include "app/launch/MakeoverApp.h"
#include "platform/core/View.h"

namespace desktop_test {
namespace {

bool black(pf::Color4B c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}

// Mean difference per channel between the drawn area of `after` and `before`, the area's
// pixels sampled at the nearest point of the picture before.
double meanDifference(const pf::Image& before, const pf::Image& after, const pf::WindowArea& a) {
    double sum = 0;
    long n = 0;
    const int top = after.height - (a.y + a.height);
    for (int y = 0; y < a.height; y += 2) {
        for (int x = 0; x < a.width; x += 2) {
            const pf::Color4B p = after.pixel(a.x + x, top + y);
            const pf::Color4B q =
                before.pixel(x * before.width / a.width, y * before.height / a.height);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            n += 3;
        }
    }
    return sum / double(n);
}

// Where the screen built before the change is drawn after it, by the game's own view.
pf::WindowArea drawnArea(const ShapeChange& c) {
    pf::View view;
    view.setDesignResolution(game::kDesignWidth, game::kDesignHeight,
                             pf::View::Policy::FixedHeight);
    view.setFrameSize(float(c.fromWidth), float(c.fromHeight));
    const pf::Size built = view.visibleSize();
    view.setFrameSize(float(c.toWidth), float(c.toHeight));
    view.showShape(built);
    return view.drawnArea();
}

}  // namespace

// The table is tests/fixtures/desktop/shape_changes.tsv, which the browser test reads too.
const std::vector<ShapeChange>& shapeChanges() {
    static const std::vector<ShapeChange> changes = [] {
        std::vector<ShapeChange> read;
        std::ifstream in(std::string(MAKEOVER_FIXTURE_DIR) + "/desktop/shape_changes.tsv");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            ShapeChange c;
            std::getline(fields, c.name, '\t');
            fields >> c.fromWidth >> c.fromHeight >> c.toWidth >> c.toHeight;
            if (fields) read.push_back(c);
        }
        return read;
    }();
    return changes;
}

std::string shapeChangeScript(const ShapeChange& c) {
    return "wait 14\nshot before.png\nsize " + std::to_string(c.toWidth) + " " +
           std::to_string(c.toHeight) + "\nwait 1\nshot after.png\ntap 530 70\nwait 0.2\nquit\n";
}

double checkShapeChange(const ShapeChange& c, const std::string& folder) {
    const auto before = readPng(folder + "/before.png");
    const auto after = readPng(folder + "/after.png");
    EXPECT_TRUE(before && after);
    if (!before || !after) return -1;
    EXPECT_EQ(after->width, c.toWidth) << "the picture has the new size";
    EXPECT_EQ(after->height, c.toHeight);
    if (after->width != c.toWidth || after->height != c.toHeight) return -1;

    const pf::WindowArea a = drawnArea(c);
    EXPECT_TRUE(a.width == c.toWidth || a.height == c.toHeight) << "as large as fits";
    const int top = c.toHeight - (a.y + a.height);
    int blackColumns = 0;
    for (int x = a.x; x < a.x + a.width; ++x) {
        bool any = false;
        for (int y = top; y < top + a.height && !any; y += 4) any = !black(after->pixel(x, y));
        blackColumns += any ? 0 : 1;
    }
    EXPECT_EQ(blackColumns, 0);
    int litBand = 0;
    for (int y = 0; y < c.toHeight; y += 7) {
        for (int x = 0; x < c.toWidth; x += 7) {
            const bool inside = x >= a.x && x < a.x + a.width && y >= top && y < top + a.height;
            if (!inside && !black(after->pixel(x, y))) ++litBand;
        }
    }
    EXPECT_EQ(litBand, 0) << "the letterbox is black";
    // The menu moves a little between the two shots (the play button pulses, stars
    // twinkle); a screen cut off, stretched or shifted differs many times more.
    const double difference = meanDifference(*before, *after, a);
    EXPECT_LT(difference, 12.0);
    std::printf("%s: %dx%d -> %dx%d drawn at %d,%d %dx%d, mean difference %.2f\n", c.name.c_str(),
                c.fromWidth, c.fromHeight, c.toWidth, c.toHeight, a.x, a.y, a.width, a.height,
                difference);
    return difference;
}

}  // namespace desktop_test
