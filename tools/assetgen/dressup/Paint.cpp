/*
 * Builds cairo paths as reusable closures and paints them as outlined, filled and optionally
 * patterned shapes, with y growing upwards. The path makers copy their geometry into the closure,
 * so a Path can be kept and replayed; piece replays it for the stroke, the fill and the clip,
 * because cairo consumes a path on each use. Limbs rest on along, which turns an arc-length
 * fraction into a point and half-width, and fractionAtY inverts it by height for legAt. The motifs
 * fill at once, and heart and star take whatever source colour is already set.
 */
#include "dressup/Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dressup {

Rgb outlineFor(Rgb fill) {
    return mix(assetgen::kOutline, fill, 0.3);
}

// Strokes every shape before filling any, so the fills hide the inner half of each stroke and the
// seams where shapes overlap. Hence the doubled line width: an outline of 2.4 strokes 4.8 and
// leaves 2.4 showing outside.
void piece(cairo_t* cr, std::span<const Path> shapes, Rgb fill,
           const std::function<void()>& decorate, double outline) {
    cairo_save(cr);
    cairo_new_path(cr);
    if (outline > 0) {
        setColour(cr, outlineFor(fill));
        cairo_set_line_width(cr, outline * 2);
        for (const Path& s : shapes) {
            s(cr);
            cairo_stroke(cr);
        }
    }
    setColour(cr, fill);
    for (const Path& s : shapes) {
        s(cr);
        cairo_fill(cr);
    }
    // Runs once per shape, clipped to that shape alone. Where shapes overlap the decoration is
    // painted twice, so it must draw the same thing on every call; a random pattern has to restart
    // from its seed.
    if (decorate) {
        for (const Path& s : shapes) {
            cairo_save(cr);
            s(cr);
            cairo_clip(cr);
            decorate();
            cairo_restore(cr);
        }
    }
    cairo_restore(cr);
}

void piece(cairo_t* cr, std::span<const Path> shapes, Rgb fill, double outline) {
    piece(cr, shapes, fill, nullptr, outline);
}
void piece(cairo_t* cr, const Path& shape, Rgb fill, double outline) {
    piece(cr, std::span<const Path>(&shape, 1), fill, nullptr, outline);
}
void piece(cairo_t* cr, const Path& shape, Rgb fill, const std::function<void()>& decorate,
           double outline) {
    piece(cr, std::span<const Path>(&shape, 1), fill, decorate, outline);
}

Path ellipse(Point c, double rx, double ry, double angle) {
    // Cairo keeps the path outside the saved state, so the rotated points survive the restore
    // while a later stroke uses the caller's own transform.
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, angle);
        assetgen::ellipsePath(cr, 0, 0, rx, ry);
        cairo_restore(cr);
    };
}

Path circle(Point c, double r) {
    return ellipse(c, r, r);
}

Path polygon(std::vector<Point> points) {
    return [pts = std::move(points)](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (const Point& p : pts) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    };
}

Path smooth(std::vector<Point> points) {
    // Needs at least one point, since pts[0] is read unconditionally. Each control point lies a
    // sixth of the chord between the neighbours away: for p0 (0,0), p1 (6,0), p2 (12,6) the first
    // is (8,1).
    return [pts = std::move(points)](cairo_t* cr) {
        const size_t n = pts.size();
        cairo_new_sub_path(cr);
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (size_t i = 0; i < n; ++i) {
            const Point& p0 = pts[(i + n - 1) % n];
            const Point& p1 = pts[i];
            const Point& p2 = pts[(i + 1) % n];
            const Point& p3 = pts[(i + 2) % n];
            cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                           p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
        }
        cairo_close_path(cr);
    };
}

Path roundRect(double x, double y, double w, double h, double r) {
    return [=](cairo_t* cr) { assetgen::roundedRectPath(cr, x, y, w, h, r); };
}

namespace {

double segmentLength(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

double totalLength(std::span<const Joint> j) {
    double sum = 0;
    for (size_t i = 1; i < j.size(); ++i) sum += segmentLength(j[i - 1].p, j[i].p);
    return sum;
}

}  // namespace

// Walks the segments, using up the target length. With segments of 30 and 10, t = 0.9 gives 36;
// the first takes 30 and the remaining 6 is u = 0.6 of the second. The last segment takes any
// rounding excess, and a zero-length one yields its start. The joints must not be empty.
Joint along(std::span<const Joint> j, double t) {
    double target = std::clamp(t, 0.0, 1.0) * totalLength(j);
    for (size_t i = 1; i < j.size(); ++i) {
        const double len = segmentLength(j[i - 1].p, j[i].p);
        if (target <= len || i + 1 == j.size()) {
            const double u = len > 0 ? std::min(target / len, 1.0) : 0;
            const Joint& a = j[i - 1];
            const Joint& b = j[i];
            return {{a.p.x + (b.p.x - a.p.x) * u, a.p.y + (b.p.y - a.p.y) * u},
                    a.half + (b.half - a.half) * u};
        }
        target -= len;
    }
    return j.back();
}

// Bisects on height, so y must run one way along the joints, up or down. A height beyond either
// end converges on the nearer end, 0 or 1.
double fractionAtY(std::span<const Joint> j, double y) {
    double lo = 0, hi = 1;
    const bool falling = j.back().p.y < j.front().p.y;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        const bool above = along(j, mid).p.y > y;
        if (above == falling)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

Path limb(std::span<const Joint> joints, LimbCut cut) {
    // Sample the centre line, offset both sides, add the end caps and close.
    constexpr int kSteps = 24;
    std::vector<Joint> c;
    for (int i = 0; i <= kSteps; ++i) {
        Joint s = along(joints, cut.t0 + (cut.t1 - cut.t0) * i / kSteps);
        s.half += cut.extra;
        c.push_back(s);
    }
    // Unit normal from the neighbouring samples, one-sided at the ends. The 1e-9 floor avoids
    // dividing by zero when samples coincide.
    auto normalAt = [&](size_t i) {
        const Point a = c[i == 0 ? 0 : i - 1].p;
        const Point b = c[std::min(i + 1, c.size() - 1)].p;
        const double len = std::max(segmentLength(a, b), 1e-9);
        return Point{-(b.y - a.y) / len, (b.x - a.x) / len};
    };
    std::vector<Point> left, right;
    for (size_t i = 0; i < c.size(); ++i) {
        const Point n = normalAt(i);
        left.push_back({c[i].p.x + n.x * c[i].half, c[i].p.y + n.y * c[i].half});
        right.push_back({c[i].p.x - n.x * c[i].half, c[i].p.y - n.y * c[i].half});
    }
    const Joint e = c.back(), s = c.front();
    const Point ne = normalAt(c.size() - 1), ns = normalAt(0);
    const double ae = std::atan2(ne.y, ne.x), as = std::atan2(ns.y, ns.x);
    // Goes down the left side, round the end, back up the right side and round the start. The
    // negative arcs bulge outwards: for a limb pointing straight down ae is 0, and the sweep to
    // -pi passes through the bottom. A flat start is simply the closing line.
    return [=](cairo_t* cr) {
        const double pi = std::numbers::pi;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, left[0].x, left[0].y);
        for (const Point& p : left) cairo_line_to(cr, p.x, p.y);
        if (cut.flatEnd)
            cairo_line_to(cr, right.back().x, right.back().y);
        else
            cairo_arc_negative(cr, e.p.x, e.p.y, e.half, ae, ae - pi);
        for (size_t i = right.size(); i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
        if (!cut.flatStart) cairo_arc_negative(cr, s.p.x, s.p.y, s.half, as + pi, as);
        cairo_close_path(cr);
    };
}

// Relies on kSide running from the highest y to the lowest. Heights beyond the table keep the end
// row's value, and an end row stands in for its own missing neighbour.
double bodyHalf(double y) {
    constexpr size_t n = std::size(kSide);
    if (y >= kSide[0].y) return kSide[0].half;
    if (y <= kSide[n - 1].y) return kSide[n - 1].half;
    size_t i = 0;
    while (i + 1 < n && kSide[i + 1].y > y) ++i;
    // Catmull-Rom between kSide[i] and kSide[i + 1].
    const double h0 = kSide[i == 0 ? 0 : i - 1].half, h1 = kSide[i].half, h2 = kSide[i + 1].half;
    const double h3 = kSide[std::min(i + 2, n - 1)].half;
    const double t = (kSide[i].y - y) / (kSide[i].y - kSide[i + 1].y);
    const double t2 = t * t, t3 = t2 * t;
    return 0.5 * ((2 * h1) + (-h0 + h2) * t + (2 * h0 - 5 * h1 + 4 * h2 - h3) * t2 +
                  (-h0 + 3 * h1 - 3 * h2 + h3) * t3);
}

Joint legAt(std::span<const Joint> leg, double y) {
    return along(leg, fractionAtY(leg, y));
}

void line(cairo_t* cr, std::vector<Point> points, Rgb colour, double width, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
    setColour(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void heart(cairo_t* cr, Point c, double r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x, c.y - r);
    cairo_curve_to(cr, c.x - 1.4 * r, c.y - 0.1 * r, c.x - 0.9 * r, c.y + 1.1 * r, c.x,
                   c.y + 0.45 * r);
    cairo_curve_to(cr, c.x + 0.9 * r, c.y + 1.1 * r, c.x + 1.4 * r, c.y - 0.1 * r, c.x, c.y - r);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void star(cairo_t* cr, Point c, double r, int points, double inner) {
    assetgen::starPath(cr, c.x, c.y, r, r * inner, points, assetgen::kTipUpInDesign);
    cairo_fill(cr);
}

// Petals of 0.45 r set 0.55 r out reach exactly r. The centre colour stays set as the source
// afterwards.
void flower(cairo_t* cr, Point c, double r, Rgb petals, Rgb centre) {
    setColour(cr, petals);
    for (int i = 0; i < 5; ++i) {
        const double a = std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.x + 0.55 * r * std::cos(a), c.y + 0.55 * r * std::sin(a), 0.45 * r, 0,
                  2 * std::numbers::pi);
        cairo_fill(cr);
    }
    setColour(cr, centre);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, 0.3 * r, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

}  // namespace dressup
