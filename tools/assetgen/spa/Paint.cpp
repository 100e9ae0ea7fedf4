#include "spa/Paint.h"

namespace assetgen::spa {

void curve(cairo_t* cr, Point c1, Point c2, Point to) {
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
}

// Round and drawn straight in user space (not as a scaled ellipse): its pixels differ from the
// shared soft spot's.
void softSpot(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(p, 0, c, alpha);
    addStop(p, 0.55, c, alpha * 0.75);
    addStop(p, 1, c, 0);
    cairo_set_source(cr, p);
    circlePath(cr, cx, cy, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace assetgen::spa
