#include "makeup/Ink.h"

#include <cmath>

namespace assetgen::makeup {

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

void outline(cairo_t* cr, double width, double alpha) {
    setColour(cr, kOutline, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void fillOutlined(cairo_t* cr, Rgb fill, double width) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    outline(cr, width);
}

void fillUnionOutlined(cairo_t* cr, Rgb fill, double width) {
    setColour(cr, kOutline, 0.55);
    cairo_set_line_width(cr, 2.0 * width);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

void fillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0.0, y0, 0.0, y1);
    addStop(p, 0.0, top, alpha);
    addStop(p, 1.0, bottom, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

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

void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
              double turn) {
    const double step = M_PI / points;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = (i % 2 == 0) ? rOuter : rInner;
        const double a = M_PI / 2.0 + turn + i * step;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2.0, 0.0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0.0, M_PI / 2.0);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2.0, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
    const double k = 0.22 * r;
    cairo_move_to(cr, cx, cy + r);
    cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx + r, cy);
    cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx, cy - r);
    cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx - r, cy);
    cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx, cy + r);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, alpha);
    cairo_fill(cr);
}

void softSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0.0, 0.0, 0.0, 0.0, 0.0, 1.0);
    addStop(p, 0.0, c, alpha);
    addStop(p, 0.55, c, alpha * 0.8);
    addStop(p, 1.0, c, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

DesignPoint Cubic::at(double t) const {
    const double u = 1.0 - t;
    const double k0 = u * u * u, k1 = 3 * u * u * t, k2 = 3 * u * t * t, k3 = t * t * t;
    return {k0 * a.x + k1 * b.x + k2 * c.x + k3 * d.x, k0 * a.y + k1 * b.y + k2 * c.y + k3 * d.y};
}

DesignPoint Cubic::slope(double t) const {
    const double u = 1.0 - t;
    const double k0 = 3 * u * u, k1 = 6 * u * t, k2 = 3 * t * t;
    return {k0 * (b.x - a.x) + k1 * (c.x - b.x) + k2 * (d.x - c.x),
            k0 * (b.y - a.y) + k1 * (c.y - b.y) + k2 * (d.y - c.y)};
}

void taperedCurve(cairo_t* cr, const Cubic& c, double w0, double w1) {
    constexpr int kSteps = 18;
    DesignPoint left[kSteps + 1];
    DesignPoint right[kSteps + 1];
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const DesignPoint p = c.at(t);
        DesignPoint d = c.slope(t);
        const double len = std::hypot(d.x, d.y);
        d = len > 1e-9 ? DesignPoint{d.x / len, d.y / len} : DesignPoint{1.0, 0.0};
        const double half = 0.5 * (w0 + (w1 - w0) * t);
        left[i] = {p.x - d.y * half, p.y + d.x * half};
        right[i] = {p.x + d.y * half, p.y - d.x * half};
    }
    cairo_move_to(cr, left[0].x, left[0].y);
    for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, left[i].x, left[i].y);
    for (int i = kSteps; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_close_path(cr);
}

std::uint32_t Xorshift::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Xorshift::uniform(double lo, double hi) {
    return lo + (hi - lo) * (next() / 4294967296.0);
}

}  // namespace assetgen::makeup
