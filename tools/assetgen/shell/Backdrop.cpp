/*
 * Paints the parts of a screen's background: a full-screen gradient, rays, clouds, twinkles, a
 * floor, spots and bubbles. The functions share no state beyond the Cairo context, so the order of
 * calls decides what covers what. Shapes are added to the context's current path, which must
 * therefore be empty on entry.
 */
#include "shell/Backdrop.h"

#include <cmath>
#include <numbers>

#include "common/Rng.h"
#include "shell/Paint.h"

namespace assetgen::shell {
namespace {

constexpr double kPi = std::numbers::pi;

// Scattered decorations land in the same places every run; a zero seed starts from 1.
Rng scatter(std::uint32_t seed) {
    return Rng(seed, Rng::Bits::High24, 1);
}

}  // namespace

void paintVerticalGradient(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kScreenHeight);
    addStop(g, 0, top);
    addStop(g, 1, bottom);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this drops only the local one.
    cairo_pattern_destroy(g);
}

void paintRays(cairo_t* cr, double cx, double cy, int count, double alpha) {
    for (int i = 0; i < count; ++i) {
        // A ray fills half of its share of the circle, leaving gaps as wide as the rays: with 12
        // rays, 15 degrees each.
        const double a0 = 2 * kPi * i / count, a1 = a0 + kPi / count;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 1400 * std::cos(a0), cy + 1400 * std::sin(a0));
        cairo_line_to(cr, cx + 1400 * std::cos(a1), cy + 1400 * std::sin(a1));
        cairo_close_path(cr);
    }
    // The light fades out at radius 700, half the length of the wedges, so with two or more rays
    // their straight outer edges stay invisible.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 700);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void paintCloud(cairo_t* cr, double cx, double cy, double s) {
    // Centre x, centre y and radius in units of s: at s = 100 the first puff lies 50 left and 10
    // down, with radius 32.
    const double puffs[][3] = {{-0.5, 0.1, 0.32},
                               {-0.15, -0.15, 0.42},
                               {0.25, -0.05, 0.36},
                               {0.55, 0.12, 0.26},
                               {0.0, 0.15, 0.35}};
    for (const auto& p : puffs) {
        // Without a new sub-path, the arc would be joined by a line to the previous puff. Filling
        // all puffs together applies the alpha once, so overlaps do not show.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p[0] * s, cy + p[1] * s, p[2] * s, 0, 2 * kPi);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
}

void paintTwinkles(cairo_t* cr, double x, double y, double w, double h, int count,
                   std::uint32_t seed, Rgb colour) {
    Rng s = scatter(seed);
    for (int i = 0; i < count; ++i) {
        // Position, size and alpha are drawn in this order for dots and stars alike; an added or
        // moved draw would change all later twinkles of the same seed.
        const double px = x + s.next() * w, py = y + s.next() * h;
        const double r = 4 + s.next() * 9;
        const double alpha = 0.45 + 0.5 * s.next();
        if (i % 3 == 0) {
            cairo_arc(cr, px, py, r * 0.35, 0, 2 * kPi);
        } else {
            cairo_move_to(cr, px, py - r);
            // Both control points lie on the centre, which pulls the sides inward and leaves four
            // sharp tips.
            cairo_curve_to(cr, px, py, px, py, px + r, py);
            cairo_curve_to(cr, px, py, px, py, px, py + r);
            cairo_curve_to(cr, px, py, px, py, px - r, py);
            cairo_curve_to(cr, px, py, px, py, px, py - r);
        }
        setColour(cr, colour, alpha);
        cairo_fill(cr);
    }
}

void paintFloor(cairo_t* cr, double top, Rgb nearColour, Rgb farColour) {
    cairo_move_to(cr, 0, top + 30);
    // The middle of the curve is exactly at top, where the gradient starts: (2 * 30 - 6 * 10) / 8
    // = 0.
    cairo_curve_to(cr, 200, top - 10, 568, top - 10, kScreenWidth, top + 30);
    cairo_line_to(cr, kScreenWidth, kScreenHeight);
    cairo_line_to(cr, 0, kScreenHeight);
    cairo_close_path(cr);
    fillGradientOutlined(cr, farColour, nearColour, top, kScreenHeight, 0);
}

void paintSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Points are transformed as they are added, so the ellipse keeps its shape after the restore.
    // Neither rx nor ry may be zero, since Cairo rejects such a scale.
    cairo_restore(cr);
    setColour(cr, colour, 0.55);
    cairo_fill(cr);
}

void paintBubble(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    // The rim is 8 percent of the radius but at least 1.5: r = 50 gives 4, r = 10 gives 1.5.
    cairo_set_line_width(cr, std::max(1.5, r * 0.08));
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.35, r * 0.22, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
}

}  // namespace assetgen::shell
