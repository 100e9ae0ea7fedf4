#include "platform/render/Outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace pf {

namespace {

struct Point {
    double x, y;  // texels, y down
};

// { p : a x + b y <= c }
struct HalfPlane {
    double a, b, c;
    double side(Point p) const { return a * p.x + b * p.y - c; }
};

// The extremes, over every visible texel grown by the reach, of x, y, x + y and x - y:
// the eight sides of the tightest octagon with these directions around them.
struct Extremes {
    double minX = std::numeric_limits<double>::max(), maxX = -minX;
    double minY = minX, maxY = -minX;
    double minSum = minX, maxSum = -minX;
    double minDiff = minX, maxDiff = -minX;
    bool any = false;

    // The texels [left, right) of row y, grown.
    void addRow(int left, int right, int y) {
        const double l = left - Outline::kReach, r = right + Outline::kReach;
        const double t = y - Outline::kReach, b = y + 1 + Outline::kReach;
        minX = std::min(minX, l);
        maxX = std::max(maxX, r);
        minY = std::min(minY, t);
        maxY = std::max(maxY, b);
        minSum = std::min(minSum, l + t);
        maxSum = std::max(maxSum, r + b);
        minDiff = std::min(minDiff, l - b);
        maxDiff = std::max(maxDiff, r - t);
        any = true;
    }
};

Extremes extremesOf(const Image& image) {
    Extremes e;
    const auto alphaAt = [&](int x, int y) {
        return image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                           static_cast<std::size_t>(x)) *
                              4 +
                          3];
    };
    for (int y = 0; y < image.height; ++y) {
        int left = 0;
        while (left < image.width && alphaAt(left, y) == 0) ++left;
        if (left == image.width) continue;
        int right = image.width;
        while (alphaAt(right - 1, y) == 0) --right;
        e.addRow(left, right, y);
    }
    return e;
}

// Sutherland-Hodgman against one half-plane; a convex polygon stays convex.
std::vector<Point> clip(const std::vector<Point>& polygon, const HalfPlane& h) {
    std::vector<Point> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i];
        const Point q = polygon[(i + 1) % polygon.size()];
        const double sp = h.side(p), sq = h.side(q);
        if (sp <= 0) out.push_back(p);
        if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0)) {
            const double t = sp / (sp - sq);
            out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return out;
}

// Corners closer than this (texels) are one corner.
constexpr double kSameCorner = 1e-6;

std::vector<Point> withoutRepeats(const std::vector<Point>& polygon) {
    std::vector<Point> out;
    for (const Point& p : polygon) {
        const bool repeat = !out.empty() && std::fabs(p.x - out.back().x) < kSameCorner &&
                            std::fabs(p.y - out.back().y) < kSameCorner;
        if (!repeat) out.push_back(p);
    }
    while (out.size() > 1 && std::fabs(out.front().x - out.back().x) < kSameCorner &&
           std::fabs(out.front().y - out.back().y) < kSameCorner) {
        out.pop_back();
    }
    return out;
}

// The octagon of the extremes cut to the image: the image rectangle clipped by the eight
// sides. Each clip keeps the polygon an intersection of half-planes of the eight
// directions, so it never has more than eight corners.
std::vector<Point> octagonOf(const Extremes& e, int width, int height) {
    const double w = width, h = height;
    std::vector<Point> polygon = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const HalfPlane sides[] = {{-1, 0, -e.minX},    {1, 0, e.maxX},      {0, -1, -e.minY},
                               {0, 1, e.maxY},      {-1, -1, -e.minSum}, {1, 1, e.maxSum},
                               {-1, 1, -e.minDiff}, {1, -1, e.maxDiff}};
    for (const HalfPlane& side : sides) polygon = clip(polygon, side);
    return withoutRepeats(polygon);
}

double shoelace(std::span<const TexturePoint> corners) {
    double twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const TexturePoint p = corners[i];
        const TexturePoint q = corners[(i + 1) % corners.size()];
        twice += double{p.u} * q.v - double{q.u} * p.v;
    }
    return std::fabs(twice) / 2;
}

// Whether leaving out `saved` texels pays for the polygon's extra triangles.
bool paysFor(double saved, std::size_t corners) {
    const double extraTriangles = std::max(1.0, static_cast<double>(corners) - 4.0);
    return saved >= Outline::kTexelsPerExtraTriangle * extraTriangles;
}

}  // namespace

Outline Outline::of(const Image& image) {
    Outline outline;
    if (image.empty()) return outline;
    const Extremes e = extremesOf(image);
    if (!e.any) return outline;
    const std::vector<Point> polygon = octagonOf(e, image.width, image.height);
    if (polygon.size() < 3 || polygon.size() > kMaxCorners) return outline;
    for (const Point& p : polygon) {
        // Exact on the image's edges: x / width is 1 when x is the width.
        outline.corners_[outline.count_++] = {static_cast<float>(p.x / image.width),
                                              static_cast<float>(p.y / image.height)};
    }
    const double texels = double(image.width) * double(image.height);
    if (!paysFor(texels * (1 - outline.area()), outline.count_)) outline.count_ = 0;
    return outline;
}

double Outline::area() const {
    return shoelace(corners());
}

}  // namespace pf
