/*
 * Paints the lips and upper teeth of the open smile as cairo paths, with y growing upward.
 * drawLips fills and lines the upper lip, then the lower, and hands over to finish, which lays
 * shine, shading or glitter on top and so has to run last. Fullness shifts the outlines, the
 * gradients and several of the highlights together, so the shine follows the lips as they swell.
 */
#include "makeup/MouthArt.h"

#include <cmath>

#include "makeup/FaceModel.h"
#include "makeup/Ink.h"

namespace assetgen::makeup::mouth {
namespace {

// Relies on each shape call adding to the current path, so that a single clip can cover both lips.
void bothLips(cairo_t* cr, double fullness) {
    shape::upperLip(cr, fullness);
    shape::lowerLip(cr, fullness);
}

void finish(cairo_t* cr, const LipLook& look, unsigned seed) {
    switch (look.finish) {
        case LipFinish::Satin:
            softSpot(cr, 394, 370 - 2 * look.fullness, 11, 3.5, rgb(0xFFFFFF), 0.45);
            break;
        case LipFinish::Gloss:
            cairo_save(cr);
            cairo_translate(cr, 393, 369 - 2 * look.fullness);
            cairo_scale(cr, 13, 3.2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
            cairo_fill(cr);
            softSpot(cr, 372, 414 + 2 * look.fullness, 6, 2.2, rgb(0xFFFFFF), 0.8);
            sparkle(cr, 404, 372 - 2 * look.fullness, 4.5);
            break;
        case LipFinish::Ombre:
            cairo_save(cr);
            bothLips(cr, look.fullness);
            // The dark spot reaches from y 372 to 412, across the teeth as well; the clip keeps it
            // on the lips.
            cairo_clip(cr);
            softSpot(cr, 386, 392, 34, 20, darker(look.colour, 0.45), 0.9);
            cairo_restore(cr);
            softSpot(cr, 394, 369, 9, 3, rgb(0xFFFFFF), 0.4);
            break;
        case LipFinish::Glitter: {
            cairo_save(cr);
            bothLips(cr, look.fullness);
            cairo_clip(cr);
            Rng rng = glitterRng(seed);
            // Dots are strewn over the whole mouth box, and the clip drops the ones that miss the
            // lips.
            for (int i = 0; i < 46; ++i) {
                cairo_arc(cr, rng.range(346, 426), rng.range(360, 422), rng.range(0.7, 1.5), 0,
                          2 * M_PI);
                cairo_set_source_rgba(cr, 1, 0.95, 0.75, rng.range(0.6, 1.0));
                cairo_fill(cr);
            }
            cairo_restore(cr);
            sparkle(cr, 398, 371, 5);
            sparkle(cr, 372, 415, 3.5);
            break;
        }
        case LipFinish::Matte:
            break;
    }
}

}  // namespace

void drawLips(cairo_t* cr, const LipLook& look, unsigned seed) {
    const double f = look.fullness;
    const Rgb liner = darker(look.colour, 0.4);
    shape::upperLip(cr, f);
    fillVertical(cr, darker(look.colour, 0.12), look.colour, 420 + 3 * f, 404);
    setColour(cr, liner, 0.6);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    shape::lowerLip(cr, f);
    // At fullness 1 the gradient's lower end moves from 364 to 360, keeping pace with the fuller
    // lip.
    fillVertical(cr, lighter(look.colour, 0.08), darker(look.colour, 0.1), 378, 364 - 4 * f);
    setColour(cr, liner, 0.6);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    finish(cr, look, seed);
}

void drawTeeth(cairo_t* cr) {
    shape::teeth(cr);
    fillVertical(cr, rgb(0xFFFFFF), rgb(0xE9ECF4), 406, 394);
    // The fill leaves the teeth outline as the current path; without this the stroke for the gap
    // would trace it too.
    cairo_new_path(cr);
    cairo_move_to(cr, 386, 404);
    cairo_line_to(cr, 386, 398);
    cairo_set_source_rgba(cr, 0.75, 0.78, 0.86, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

}  // namespace assetgen::makeup::mouth
