#pragma once

#include <cairo.h>

#include "common/Girls.h"

// The features of the spa face, drawn from the face model. The girl image and the overlay
// layers call the same functions, so an overlay covers its feature on the girl exactly.
namespace assetgen::spa {

// Both open eyes. With an iris colour the eyes are complete (the girl image); without one
// the iris ring stays transparent, so the eye layer laid over a girl lets her own iris
// colour show through (one eye image serves all three girls).
void drawOpenEyes(cairo_t* cr, const Rgb* iris);
// Both eyes closed: skin-coloured lids that hide the open eyes, with a lash line.
void drawClosedEyes(cairo_t* cr, const Girl& girl);
void drawBrows(cairo_t* cr, Rgb colour, double alpha);
// The lips; the natural colour on the girl, a translucent gloss on the shared lips layer.
void drawLips(cairo_t* cr, Rgb colour, double alpha);
void drawNose(cairo_t* cr, const Girl& girl);
void drawBlush(cairo_t* cr);

}  // namespace assetgen::spa
