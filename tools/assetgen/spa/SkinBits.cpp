/*
 * Draws small items about the origin, with y pointing up, so that each image can be placed by its
 * centre. Blemishes, drops and cucumber slices are built from layered fills, the larger and darker
 * shapes first and the glints last. Stray hairs instead stroke one path three times. The functions
 * keep no state between calls, but they leave their last colour and line width set on the context.
 */
#include "spa/SkinBits.h"

#include <cmath>

#include "spa/Paint.h"

namespace assetgen::spa {

namespace {

// The stray hairs are one image for the three girls, drawn in white and light grey: the scene
// tints them with the girl's own hair colour, which multiplies into every pixel.
void hairStroke(cairo_t* cr) {
    // a soft fringe in the hair's own colour, so the hair reads on every skin tone
    setColour(cr, {1, 1, 1}, 0.4);
    cairo_set_line_width(cr, 5);
    // Keeps the path for the two narrower strokes that follow; the last one uses it up.
    cairo_stroke_preserve(cr);
    setColour(cr, {1, 1, 1});
    cairo_set_line_width(cr, 2.8);
    cairo_stroke_preserve(cr);
    // a darker core gives the hair its roundness
    setColour(cr, {0.72, 0.72, 0.72});
    // After tinting, this grey gives 72 per cent of the hair colour, while the white around it
    // gives the full colour.
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

}  // namespace

void drawPimple(cairo_t* cr) {
    softSpot(cr, 0, 0, 12, rgb(0xE5535F), 0.45);
    circlePath(cr, 0, 0, 6.5);
    // The small starting circle sits up and to the left, which makes the bump look lit from there.
    // It lies wholly inside the outer circle, so the gradient covers the entire disc.
    cairo_pattern_t* p = cairo_pattern_create_radial(-2, 2, 1, 0, 0, 6.5);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.58, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.84, 0.3, 0.36);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so the pattern can be released here.
    cairo_pattern_destroy(p);
    setColour(cr, rgb(0xA83A48), 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    circlePath(cr, -0.5, 1, 2.8);
    setColour(cr, rgb(0xFFF4CF));
    cairo_fill(cr);
    circlePath(cr, -2.6, 3.2, 1.1);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
}

void drawWaterDrop(cairo_t* cr) {
    cairo_move_to(cr, 0, 13.5);
    cairo_curve_to(cr, 2, 8, 9, 2, 9, -4);
    // Going in the negative direction, cairo takes the end angle pi as -pi, so the arc passes
    // through the bottom at y -13 and gives the drop its round belly.
    cairo_arc_negative(cr, 0, -4, 9, 0, M_PI);
    cairo_curve_to(cr, -9, 2, -2, 8, 0, 13.5);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 13, 0, -13);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.86, 0.96, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.82, 0.98, 0.85);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, rgb(0x4FA3DB), 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    gloss(cr, -3.5, -3, 2.2, 4, 0.95);
    circlePath(cr, 3.5, -8, 1.3);
    setColour(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
}

// Each path runs from -14 to 14 in height, leaving room in the 36-unit image for the 5-wide
// fringe. Variant 4 is handled by the default case, as is any number other than 1 and 3.
void drawStrayHair(cairo_t* cr, int variant) {
    switch (variant) {
        case 1:  // a gentle arc
            cairo_move_to(cr, -3, -14);
            cairo_curve_to(cr, 4, -6, 5, 5, 1, 14);
            break;
        case 3:  // a wavy hair
            cairo_move_to(cr, -5, -14);
            cairo_curve_to(cr, 6, -8, -6, 2, 2, 6);
            cairo_curve_to(cr, 7, 9, 4, 12, 5, 14);
            break;
        default:  // a hair with a curl at its tip
            cairo_move_to(cr, 2, -14);
            cairo_curve_to(cr, -4, -6, -2, 4, 2, 8);
            cairo_curve_to(cr, 7, 13, 8, 5, 3, 5);
            break;
    }
    hairStroke(cr);
}

void drawCucumberSlice(cairo_t* cr, double radius) {
    const double r = radius;
    circlePath(cr, 0, 0, r);
    fillOutlined(cr, rgb(0x4E9A3A), 2.5);
    circlePath(cr, 0, 0, r * 0.88);
    setColour(cr, rgb(0xA9D97F));
    cairo_fill(cr);
    circlePath(cr, 0, 0, r * 0.8);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, r * 0.1, 0, 0, r * 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.93, 0.98, 0.82);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.8, 0.93, 0.62);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // the seed star: three lobes with pale seeds
    for (int k = 0; k < 3; ++k) {
        // The lobes point to 90, 210 and 330 degrees. The save and restore around each keep the
        // turns from adding up.
        const double a = M_PI / 2 + k * 2 * M_PI / 3;
        cairo_save(cr);
        cairo_rotate(cr, a);
        ellipsePath(cr, r * 0.36, 0, r * 0.28, r * 0.17);
        setColour(cr, rgb(0xC6E69A), 0.9);
        cairo_fill(cr);
        for (int s = 0; s < 3; ++s) {
            // Seeds sit along the lobe at 0.2, 0.34 and 0.48 of the radius, for example 11, 18.7
            // and 26.4 when it is 55, each a little further to one side.
            ellipsePath(cr, r * (0.2 + s * 0.14), (s - 1) * r * 0.05, r * 0.06, r * 0.035);
        }
        setColour(cr, rgb(0xF7FCEB));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    gloss(cr, -r * 0.35, r * 0.4, r * 0.22, r * 0.12, 0.6);
}

void drawProbeDot(cairo_t* cr, double radius) {
    circlePath(cr, 0, 0, radius);
    setColour(cr, rgb(0xF7B6C8), 0.8);
    cairo_fill(cr);
}

void drawBrushDot(cairo_t* cr, double solidRadius, double radius) {
    // Inside solidRadius the gradient keeps its first colour, fully opaque; the fade fills the
    // ring outside it. With 17 and 27, alpha is one half at distance 22.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, solidRadius, 0, 0, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    circlePath(cr, 0, 0, radius);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace assetgen::spa
