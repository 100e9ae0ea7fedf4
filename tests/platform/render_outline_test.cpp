// The outline a sprite is drawn as: at most eight corners, inside the image, and far enough
// around every visible texel that no bilinear sample outside it can see one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/io/Image.h"
#include "platform/render/Outline.h"

namespace {

using Alpha = std::function<std::uint8_t(int x, int y)>;

pf::Image imageOf(int width, int height, const Alpha& alpha) {
    pf::Image image = pf::Image::filled(width, height, {0, 0, 0, 0});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t a = alpha(x, y);
            image.setPixel(x, y, {a, a, a, a});
        }
    }
    return image;
}

struct Point {
    double x, y;
};

// How far (texels) the point lies inside the edge from corner i to the next, and whether
// that edge runs along a side of the image (where it rasterizes as the quad's edge does).
struct EdgeReach {
    double inside;
    bool onImageSide;
};

EdgeReach reachOf(const pf::Outline& o, int w, int h, std::size_t i, Point p, double winding) {
    const auto c = o.corners();
    const pf::TexturePoint a = c[i], b = c[(i + 1) % c.size()];
    const Point pa{a.u * double(w), a.v * double(h)}, pb{b.u * double(w), b.v * double(h)};
    const double ex = pb.x - pa.x, ey = pb.y - pa.y;
    const double cross = ex * (p.y - pa.y) - ey * (p.x - pa.x);
    const bool side =
        (a.u == b.u && (a.u == 0 || a.u == 1)) || (a.v == b.v && (a.v == 0 || a.v == 1));
    return {winding * cross / std::hypot(ex, ey), side};
}

// Every point a bilinear sample of which sees a visible texel (a texel centre less than one
// texel away on both axes) lies inside the outline with half a texel to spare, except
// across edges along the image's sides.
void expectEnclosesSamples(const pf::Image& image, const pf::Outline& o, const std::string& name) {
    const auto c = o.corners();
    double twice = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        twice +=
            double(c[i].u) * c[(i + 1) % c.size()].v - double(c[(i + 1) % c.size()].u) * c[i].v;
    }
    const double winding = twice > 0 ? 1 : -1;
    const int w = image.width, h = image.height;
    int failures = 0;
    for (double y = 0.125; y < h && failures < 5; y += 0.25) {
        for (double x = 0.125; x < w && failures < 5; x += 0.25) {
            bool seesVisible = false;
            for (int ty = int(std::floor(y - 0.5)); ty <= int(std::floor(y + 0.5)); ++ty) {
                for (int tx = int(std::floor(x - 0.5)); tx <= int(std::floor(x + 0.5)); ++tx) {
                    const int cx = std::clamp(tx, 0, w - 1), cy = std::clamp(ty, 0, h - 1);
                    seesVisible = seesVisible || image.pixel(cx, cy).a > 0;
                }
            }
            if (!seesVisible) continue;
            for (std::size_t i = 0; i < c.size(); ++i) {
                const EdgeReach r = reachOf(o, w, h, i, {x, y}, winding);
                if (!r.onImageSide && r.inside < 0.5) {
                    ADD_FAILURE() << name << ": sample (" << x << ", " << y << ") is " << r.inside
                                  << " texels inside edge " << i;
                    ++failures;
                    break;
                }
            }
        }
    }
}

void expectCornersInImage(const pf::Outline& o, const std::string& name) {
    ASSERT_GE(o.corners().size(), 3u) << name;
    ASSERT_LE(o.corners().size(), std::size_t{pf::Outline::kMaxCorners}) << name;
    for (const pf::TexturePoint& p : o.corners()) {
        EXPECT_TRUE(p.u >= 0 && p.u <= 1 && p.v >= 0 && p.v <= 1) << name;
    }
}

struct Shape {
    const char* name;
    int width, height;
    Alpha alpha;
    double atMostArea;  // share of the quad
};

const Shape kShapes[] = {
    {"centred disc", 256, 256,
     [](int x, int y) { return std::hypot(x - 127.5, y - 127.5) < 120 ? 200 : 0; }, 0.85},
    {"soft tall figure", 90, 200,
     [](int x, int y) {
         const double d = std::hypot((x - 45) / 30.0, (y - 110) / 80.0);
         return d < 1 ? static_cast<std::uint8_t>(1 + 254 * (1 - d)) : 0;
     },
     0.75},
    {"one texel in a corner", 64, 64, [](int x, int y) { return x == 63 && y == 0 ? 1 : 0; }, 0.01},
    {"a diagonal stroke", 100, 100, [](int x, int y) { return std::abs(x - y) < 3 ? 255 : 0; },
     0.25},
    {"a frame along the sides", 160, 120,
     [](int x, int y) { return (x == 0 && y < 60) || (y == 119 && x > 80) ? 255 : 0; }, 0.9},
};

TEST(Outline, EnclosesEveryVisibleSampleWithEightCornersAtMost) {
    for (const Shape& s : kShapes) {
        const pf::Image image = imageOf(s.width, s.height, s.alpha);
        const pf::Outline o = pf::Outline::of(image);
        expectCornersInImage(o, s.name);
        EXPECT_LE(o.area(), s.atMostArea) << s.name;
        expectEnclosesSamples(image, o, s.name);
    }
}

// Corners on the image's sides are exactly 0 or 1, so that such edges are the quad's.
TEST(Outline, CornersOnTheSidesAreExact) {
    const pf::Image image = imageOf(64, 64, [](int x, int y) { return x == 63 && y == 0 ? 1 : 0; });
    const pf::Outline o = pf::Outline::of(image);
    int onRight = 0, onTop = 0;
    for (const pf::TexturePoint& p : o.corners()) {
        onRight += p.u == 1.0f;
        onTop += p.v == 0.0f;
    }
    EXPECT_GE(onRight, 2);
    EXPECT_GE(onTop, 2);
}

struct QuadCase {
    const char* name;
    int width, height;
    Alpha alpha;
};

// Where a polygon would save too little for its triangles, the quad stays.
TEST(Outline, IsEmptyWhereTheQuadIsAsGood) {
    const QuadCase cases[] = {
        {"opaque", 64, 64, [](int, int) { return 255; }},
        {"nearly full", 64, 64, [](int x, int) { return x > 1 ? 255 : 0; }},
        {"tiny", 16, 16, [](int x, int y) { return x == 8 && y == 8 ? 255 : 0; }},
        {"a disc that fills its square (the triangles cost what it saves)", 128, 128,
         [](int x, int y) { return std::hypot(x - 63.5, y - 63.5) < 63 ? 255 : 0; }},
        {"nothing visible", 64, 64, [](int, int) { return 0; }},
        {"empty image", 0, 0, [](int, int) { return 0; }},
    };
    for (const QuadCase& c : cases) {
        EXPECT_TRUE(pf::Outline::of(imageOf(c.width, c.height, c.alpha)).empty()) << c.name;
    }
}

}  // namespace
