/*
 * Builds paths, fills and outlines on a Cairo context that the caller owns. The path helpers only
 * add to the current path, and a fill or stroke helper then consumes it, except fillVertical,
 * which keeps it for an outline to follow. Colour, line width, joins and caps set here stay on the
 * context after the call, while softSpot and ellipsePath put the matrix back.
 */
#include "common/Paint.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

// Works per channel and doesn't clamp t: mixing 0.2 with 0.6 at t = 0.25 gives 0.3, but t above 1
// runs past b.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
Rgb darker(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Starting a new sub-path stops cairo_arc from drawing a line from the previous current point
    // to this shape. The four arcs then join up by themselves, because cairo_arc adds the straight
    // sides between them. r should be at most half of the shorter side, or the corners overlap.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, PathEnds ends) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle under this scale becomes the ellipse. Neither radius may be 0, since Cairo
    // puts the context in an error state when the matrix can't be inverted.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    if (ends == PathEnds::Closed) cairo_close_path(cr);
    // The path keeps its shape when the matrix is restored, and a later stroke gets an even width
    // instead of one stretched by rx and ry.
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double firstTip) {
    cairo_new_sub_path(cr);
    // Tips fall on even i and dents on odd i, half a tip's spacing apart: 5 points give 10 corners
    // at steps of 36 degrees.
    for (int i = 0; i < 2 * points; ++i) {
        const double a = firstTip + i * kPi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void strokeOutline(cairo_t* cr, OutlineStyle style) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, style.width);
    setColour(cr, kOutline, style.alpha);
    cairo_stroke(cr);
}

namespace {

// Outlines the filled path, or drops it when there is no outline to draw.
void finishOutline(cairo_t* cr, OutlineStyle style) {
    // Both branches leave the path empty, so the next shape never picks up this one.
    if (style.width > 0)
        strokeOutline(cr, style);
    else
        cairo_new_path(cr);
}

}  // namespace

void fillOutlined(cairo_t* cr, Rgb fill, OutlineStyle style, double fillAlpha) {
    setColour(cr, fill, fillAlpha);
    cairo_fill_preserve(cr);
    finishOutline(cr, style);
}

void fillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0.0, y0, 0.0, y1);
    addStop(p, 0.0, top, alpha);
    addStop(p, 1.0, bottom, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to its source, so the local one can be dropped while the
    // pattern is still set.
    cairo_pattern_destroy(p);
}

void fillGradientOutlined(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1,
                          OutlineStyle style) {
    fillVertical(cr, top, bottom, y0, y1);
    finishOutline(cr, style);
}

void softSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha,
              SpotFade fade) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The gradient is made in the scaled space, where the edge of the ellipse is radius 1, so
    // fade.at is a fraction of the way out in each direction. The current path must be empty on
    // entry, because the arc below is added to it.
    cairo_pattern_t* p = cairo_pattern_create_radial(0.0, 0.0, 0.0, 0.0, 0.0, 1.0);
    addStop(p, 0.0, c, alpha);
    addStop(p, fade.at, c, alpha * fade.keep);
    addStop(p, 1.0, c, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, double waist, Rgb c, double alpha) {
    cairo_move_to(cr, cx, cy + r);
    // Both control points of a side are the same point, which pulls the curve towards the centre;
    // a smaller waist gives thinner rays.
    cairo_curve_to(cr, cx + waist, cy + waist, cx + waist, cy + waist, cx + r, cy);
    cairo_curve_to(cr, cx + waist, cy - waist, cx + waist, cy - waist, cx, cy - r);
    cairo_curve_to(cr, cx - waist, cy - waist, cx - waist, cy - waist, cx - r, cy);
    cairo_curve_to(cr, cx - waist, cy + waist, cx - waist, cy + waist, cx, cy + r);
    cairo_close_path(cr);
    setColour(cr, c, alpha);
    cairo_fill(cr);
}

}  // namespace assetgen
