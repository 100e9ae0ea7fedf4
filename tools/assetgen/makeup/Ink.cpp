/*
 * Supplies fills and path builders for the makeup drawings. The fills paint whatever path the
 * context holds, while the heart and the tapered curve only add a path for the caller to paint.
 * The curve samples a Cubic for position and direction.
 */
#include "makeup/Ink.h"

#include <cmath>

namespace assetgen::makeup {

void fillUnionOutlined(cairo_t* cr, Rgb fill, double width) {
    setColour(cr, kOutline, kOutlineAlpha);
    // Half of the stroke lies inside the shape and is covered by the fill, so the default 3 shows
    // as 3 units outside.
    cairo_set_line_width(cr, 2.0 * width);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

// Beyond r the outer colour simply continues. The path stays so that the caller can outline it,
// and must be cleared before the next shape.
void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, r);
    addStop(p, 0.0, inner, alpha);
    addStop(p, 1.0, outer, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2.0;
    cairo_move_to(cr, cx, cy - 0.95 * s);
    cairo_curve_to(cr, cx - 0.35 * s, cy - 0.6 * s, cx - 1.0 * s, cy - 0.2 * s, cx - s,
                   cy + 0.3 * s);
    cairo_curve_to(cr, cx - s, cy + 0.85 * s, cx - 0.3 * s, cy + 1.0 * s, cx, cy + 0.55 * s);
    cairo_curve_to(cr, cx + 0.3 * s, cy + 1.0 * s, cx + s, cy + 0.85 * s, cx + s, cy + 0.3 * s);
    cairo_curve_to(cr, cx + 1.0 * s, cy - 0.2 * s, cx + 0.35 * s, cy - 0.6 * s, cx, cy - 0.95 * s);
    cairo_close_path(cr);
}

Point Cubic::at(double t) const {
    const double u = 1.0 - t;
    const double k0 = u * u * u, k1 = 3 * u * u * t, k2 = 3 * u * t * t, k3 = t * t * t;
    return {k0 * a.x + k1 * b.x + k2 * c.x + k3 * d.x, k0 * a.y + k1 * b.y + k2 * c.y + k3 * d.y};
}

// The derivative, not scaled to unit length; it is zero at the start when a and b coincide.
Point Cubic::slope(double t) const {
    const double u = 1.0 - t;
    const double k0 = 3 * u * u, k1 = 6 * u * t, k2 = 3 * t * t;
    return {k0 * (b.x - a.x) + k1 * (c.x - b.x) + k2 * (d.x - c.x),
            k0 * (b.y - a.y) + k1 * (c.y - b.y) + k2 * (d.y - c.y)};
}

void taperedCurve(cairo_t* cr, const Cubic& c, double w0, double w1) {
    constexpr int kSteps = 18;
    Point left[kSteps + 1];
    Point right[kSteps + 1];
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const Point p = c.at(t);
        Point d = c.slope(t);
        const double len = std::hypot(d.x, d.y);
        // A vanishing slope has no direction, so a fixed one avoids dividing by zero.
        d = len > 1e-9 ? Point{d.x / len, d.y / len} : Point{1.0, 0.0};
        // Half the width at t: from w0 = 6 to w1 = 2, the middle gets 2 on either side.
        const double half = 0.5 * (w0 + (w1 - w0) * t);
        left[i] = {p.x - d.y * half, p.y + d.x * half};
        right[i] = {p.x + d.y * half, p.y - d.x * half};
    }
    cairo_move_to(cr, left[0].x, left[0].y);
    for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, left[i].x, left[i].y);
    for (int i = kSteps; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_close_path(cr);
}

}  // namespace assetgen::makeup
