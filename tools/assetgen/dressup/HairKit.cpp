/*
 * Supplies the geometry that hairstyles are assembled from: hairlines, caps, locks, puffs and the
 * large mass behind the head. Hairlines are functions from an offset beside kFaceX to a height,
 * which the cap samples for its lower edge. The mass is an outline smoothed, pushed outwards and
 * optionally rippled, then painted through a group from which face, neck and body are cut. Most
 * shapes come back as Paths that can be drawn repeatedly, while the remaining drawing helpers
 * paint at once.
 */
#include "dressup/HairKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dressup/Body.h"

namespace dressup {

namespace {

constexpr double kPi = std::numbers::pi;

// The closed Catmull-Rom curve through the points (as `smooth` draws it), as a dense polyline.
std::vector<Point> densify(const std::vector<Point>& pts) {
    std::vector<Point> out;
    const size_t n = pts.size();
    constexpr int kSteps = 24;
    for (size_t i = 0; i < n; ++i) {
        const Point& p0 = pts[(i + n - 1) % n];
        const Point& p1 = pts[i];
        const Point& p2 = pts[(i + 1) % n];
        const Point& p3 = pts[(i + 2) % n];
        // Dividing the neighbours' span by six gives the Bezier handles equivalent to a
        // Catmull-Rom segment, so the curve passes through each given point.
        const Point c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
        const Point c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
        // Each span stops short of its end point because the next span starts there; this keeps
        // duplicates out of the polyline.
        for (int s = 0; s < kSteps; ++s) {
            const double t = static_cast<double>(s) / kSteps, u = 1 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            out.push_back({a * p1.x + b * c1.x + c * c2.x + d * p2.x,
                           a * p1.y + b * c1.y + c * c2.y + d * p2.y});
        }
    }
    return out;
}

// The shoelace sum: positive for a counter-clockwise outline with y up, negative for a clockwise
// one. `grown` needs only the sign, to tell outside from inside.
double signedArea(const std::vector<Point>& pts) {
    double sum = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % pts.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

}  // namespace

// Eases from 0 to 1 with no slope at either end, and holds those values outside the range. The
// bounds must differ, since their distance is the divisor.
double smoothstep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

Edge blunt(double y) {
    return [y](double dx) { return y + 3 * (dx / 40) * (dx / 40); };
}
// Rises from `low` on the left to `high` on the right, with a slight wave: swept(834, 840) gives
// 837 at the centre.
Edge swept(double low, double high) {
    return [=](double dx) {
        return low + (high - low) * smoothstep(-40, 40, dx) - 4 * std::sin(dx / 14);
    };
}
Edge scallops(double y, double depth) {
    return [=](double dx) { return y - depth * std::abs(std::sin(dx / 7)); };
}

Path cap(double rx, double ry, double sideY, const Edge& hairline) {
    const Point c = kHeadCentre;
    // Clamped so that asin stays defined when the side height lies beyond the ellipse.
    const double s = std::clamp((sideY - c.y) / ry, -1.0, 1.0);
    const double a = std::asin(s);  // angle of the side ends
    std::vector<Point> edge;
    // The hairline starts exactly where the arc ends. With radii 71 and 73 and sides at 788, the
    // sine is -31/73 and this half-width about 64.3; over the outer 16 units the hairline blends
    // into the side height, so the two meet without a step.
    const double half = rx * std::cos(a);
    for (double dx = half; dx >= -half; dx -= 2) {
        const double side = smoothstep(half - 16, half, std::abs(dx));
        edge.push_back({kFaceX + dx, hairline(dx) * (1 - side) + sideY * side});
    }
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, rx, ry);
        cairo_arc_negative(cr, 0, 0, 1, kPi - a, a);  // over the top, left to right
        // The arc's points are already transformed, so restoring here keeps the ellipse while the
        // hairline is added in plain design units.
        cairo_restore(cr);
        for (const Point& p : edge) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    };
}

// The callback may paint over face and body, since the cuts are made afterwards. They are slightly
// smaller than head and torso, leaving some hair lapping over cheeks and shoulders. Without `edge`
// the cut borders stay unlined, which lets a second pass cover the cap's outline where it meets
// the mass.
void behind(cairo_t* cr, const std::function<void()>& draw, std::optional<Rgb> edge) {
    const Path cuts[] = {
        ellipse(kHeadCentre, kHeadRx - kHairOnCheeks, kHeadRy),
        roundRect(kFaceX - kNeckHalf, kNeckBase - 6, 2 * kNeckHalf, kNeckTop - kNeckBase + 8, 6),
        torso(kNeckBase - 6, 470, -kHairOnShoulders)};
    cairo_push_group(cr);
    draw();
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const Path& c : cuts) c(cr);
    cairo_fill(cr);
    if (edge) {
        // The cut edges get the hair's outline, where there is hair.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        setColour(cr, *edge);
        cairo_set_line_width(cr, 4.8);
        for (const Path& c : cuts) {
            c(cr);
            cairo_stroke(cr);
        }
    }
    cairo_pop_group_to_source(cr);
    // Painting a group is unbounded: keep it to the region around the head.
    cairo_rectangle(cr, kFaceX - 140, 560, 280, 400);
    cairo_fill(cr);
}

void strands(cairo_t* cr, const Path& shape, Rgb shade, std::vector<std::vector<Point>> lines) {
    // A clip can only shrink, so the save and restore are what free later drawing from it. The
    // lines may overrun the shape, as the clip trims them.
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    for (auto& l : lines) line(cr, l, shade, 1.6, 0.7);
    cairo_restore(cr);
}

void bow(cairo_t* cr, Point c, double r, Rgb colour, double angle) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    const Path wings[] = {polygon({{0, 0}, {-r, r * 0.7}, {-r * 1.1, -r * 0.6}}),
                          polygon({{0, 0}, {r, r * 0.7}, {r * 1.1, -r * 0.6}})};
    piece(cr, wings, colour, 1.6);
    // Drawn after the wings so that the knot hides the point where they meet.
    piece(cr, circle({0, 0}, r * 0.32), darker(colour, 0.1), 1.2);
    cairo_restore(cr);
}

// Points alternate between the full radius and nine tenths of it: radius 30 with 10 bumps gives 20
// points at 30 and 27, which the smoothing rounds into lobes.
Path puff(Point c, double r, int bumps) {
    std::vector<Point> pts;
    for (int i = 0; i < bumps * 2; ++i) {
        const double a = i * kPi / bumps;
        const double rr = r * (i % 2 == 0 ? 1.0 : 0.9);
        pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    return smooth(pts);
}

double headHalfWidth(double y) {
    // Clamping gives a width of zero above and below the head instead of the root of a negative
    // number.
    const double t = std::clamp((y - kHeadCentre.y) / kHeadRy, -1.0, 1.0);
    return kHeadRx * std::sqrt(1 - t * t);
}

Path curtain(double side, double bottom, double width, double wave) {
    // The inner edge hugs the cheek, then falls straight over the shoulder.
    constexpr double kTop = 850, kJaw = 776, kFall = 46, kOnCheek = 4;
    std::vector<Point> pts;
    auto inner = [&](double y) {
        // Both branches agree at the jaw, and 40 units lower the edge has eased to 46 from the
        // centre line. The wave is shared with the outer edge, so the lock keeps its width as it
        // sways.
        const double cheek = y > kJaw ? headHalfWidth(y) - kOnCheek
                                      : kFall + (headHalfWidth(kJaw) - kOnCheek - kFall) *
                                                    smoothstep(kJaw - 40, kJaw, y);
        return kFaceX + side * (cheek + wave * std::sin((kTop - y) / 18));
    };
    for (double y = kTop; y >= bottom; y -= 8) pts.push_back({inner(y) + side * width, y});
    pts.push_back({inner(bottom) + side * width * 0.5, bottom - 6});
    for (double y = bottom; y <= kTop; y += 8) pts.push_back({inner(y), y});
    return smooth(pts);
}

std::vector<Point> mirrored(const std::vector<Point>& rightHalf) {
    std::vector<Point> pts;
    for (const Point& p : rightHalf) pts.push_back({kFaceX + p.x, p.y});
    for (size_t i = rightHalf.size(); i-- > 0;) {
        // Points on the centre line are not repeated, as a duplicate would pinch the smoothed
        // curve. Offsets 0, 50, 0 thus give four points, at 336.5, 386.5, 336.5 and 286.5.
        if (rightHalf[i].x > 0) pts.push_back({kFaceX - rightHalf[i].x, rightHalf[i].y});
    }
    return pts;
}

Path grown(const std::vector<Point>& outline, double grow, double ripple, double period,
           double rippleBelow) {
    const std::vector<Point> dense = densify(outline);
    const double outward = signedArea(dense) > 0 ? 1 : -1;  // counter-clockwise: normal is right
    std::vector<Point> pts;
    double along = 0;
    const size_t n = dense.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& prev = dense[(i + n - 1) % n];
        const Point& next = dense[(i + 1) % n];
        const double tx = next.x - prev.x, ty = next.y - prev.y;
        // The floor avoids a division by zero where neighbouring points coincide.
        const double len = std::max(std::hypot(tx, ty), 1e-9);
        const double fade = 1 - smoothstep(rippleBelow - 30, rippleBelow, dense[i].y);
        // One bump is made per `period` units of the outline's length. With grow 2, ripple 4 and
        // rippleBelow 690, the push runs from 2 to 6 below 660, from 2 to 4 at 675, and stays at 2
        // above 690.
        const double push =
            grow + (ripple > 0 ? fade * ripple * std::abs(std::sin(kPi * along / period)) : 0);
        pts.push_back(
            {dense[i].x + outward * ty / len * push, dense[i].y - outward * tx / len * push});
        along += std::hypot(next.x - dense[i].x, next.y - dense[i].y);
    }
    return [pts](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (const Point& p : pts) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    };
}

}  // namespace dressup
