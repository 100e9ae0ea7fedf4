/*
 * Paints the eye area in separate layers: whites, lenses, shadow, liner, lashes and brows, in
 * design coordinates with y pointing up. Apart from the lenses, the art is written for the left
 * eye, whose outer corner is at the smaller x, and goes through bothSides. Shadow, liner and
 * lashes run under a clip from clipOutsideEyes, so their shapes may overlap the lid edge. Lid
 * positions come from the shared shape functions, where t runs from 0 at the outer corner towards
 * 1 at the inner one.
 */
#include "makeup/EyeArt.h"

#include <cmath>

#include "makeup/FaceModel.h"
#include "makeup/Features.h"
#include "makeup/Ink.h"

namespace assetgen::makeup::eyes {
namespace {

constexpr double kMid = face::kMidX;

// Turns counter-clockwise for a positive angle with y up, so an upward vector leans towards -x,
// the outer side of the left eye.
Point rotate(Point v, double a) {
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// Moves along the lid's normal: positive distances lead away from the eye opening, negative ones
// into it.
Point offset(const shape::LidPoint& p, double d) {
    return {p.x + p.nx * d, p.y + p.ny * d};
}

// --- lenses -------------------------------------------------------------------------------

void glint(cairo_t* cr, Glint kind, double x, double y, double r) {
    switch (kind) {
        case Glint::Round:
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            break;
        case Glint::Heart:
            heartPath(cr, x, y, 2.3 * r);
            break;
        case Glint::Star:
            starPath(cr, x, y, 1.4 * r, 0.6 * r, 5, kTipUpInDesign);
            break;
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
}

// Layers build from the iris disc up to the glints, so their order matters. Nothing here clips to
// the eye opening; the full circle of radius 38 is painted unless the caller has set a clip.
void iris(cairo_t* cr, const LensLook& look, Point c) {
    constexpr double r = 38.0;
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    // The gradient's centre is 14 below the iris centre and its radius is 38 + 14 = 52, so the
    // deep colour is reached exactly at the top rim and the lower part stays light.
    fillRadial(cr, c.x, c.y - 14, r + 14, lighter(look.iris, 0.35), look.deep);
    cairo_new_path(cr);
    // A ring of lighter colour round the pupil and a shadow cast by the upper lid.
    cairo_arc(cr, c.x, c.y, 24, 0, 2 * M_PI);
    setColour(cr, lighter(look.iris, 0.25), 0.55);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    // Runs from the top rim down to 8 above the centre. Below that the gradient keeps its last
    // stop, which is transparent, so the lower iris is untouched.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, c.y + r, 0, c.y + 8);
    addStop(shade, 0.0, look.deep, 0.75);
    addStop(shade, 1.0, look.deep, 0.0);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    outline(cr, 3.0, 0.7);
    cairo_arc(cr, c.x, c.y + 1, 16, 0, 2 * M_PI);
    setColour(cr, darker(look.deep, 0.55));
    cairo_fill(cr);
    if (look.glint == Glint::Star) {
        // Seeding from the centre's x gives each eye its own pattern that repeats on every run.
        // Distances of 20 to 33 keep the dots between the pupil, 16 in radius, and the rim at 38.
        Rng dots = glitterRng(static_cast<std::uint32_t>(c.x * 31));
        for (int i = 0; i < 7; ++i) {
            const double a = dots.range(0, 2 * M_PI), d = dots.range(20, 33);
            cairo_arc(cr, c.x + d * std::cos(a), c.y + d * std::sin(a), dots.range(1.0, 2.0), 0,
                      2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 0.85, 0.9);
            cairo_fill(cr);
        }
    }
    // The light comes from the same side for both eyes.
    glint(cr, look.glint, c.x + 12, c.y + 13, 10);
    glint(cr, Glint::Round, c.x - 13, c.y - 14, 4.5);
}

// --- eye shadow ---------------------------------------------------------------------------

// The lid between the upper lid line and the brow; `reach` pushes its outer end out and up.
void lidZone(cairo_t* cr, double reach, double top) {
    cairo_move_to(cr, 246 - reach, 548 + 0.4 * reach);
    cairo_curve_to(cr, 244 - reach, 592 + reach, 276, top, 306, top);
    cairo_curve_to(cr, 336, top, 356, 600, 358, 548);
    cairo_line_to(cr, 352, 541);
    cairo_curve_to(cr, 346, 576, 330, 594, 306, 594);
    cairo_curve_to(cr, 280, 594, 258, 580, 252, 550);
    cairo_close_path(cr);
}

// Paints `source` through the current path, strong at the lid and fading towards the brow.
void fadeUp(cairo_t* cr, cairo_pattern_t* source, double strong, double top) {
    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 590, 0, top);
    // Only the alpha of a mask counts, so the black is irrelevant. With strong = 0.85 and top =
    // 619 the alpha is 0.85 up to y = 590, about 0.64 at 607.4 and 0.05 at the top.
    cairo_pattern_add_color_stop_rgba(fade, 0.0, 0, 0, 0, strong);
    cairo_pattern_add_color_stop_rgba(fade, 0.6, 0, 0, 0, strong * 0.75);
    cairo_pattern_add_color_stop_rgba(fade, 1.0, 0, 0, 0, 0.05);
    cairo_set_source(cr, source);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}

// Returns a new pattern that the caller must destroy, as does rainbow.
cairo_pattern_t* solid(Rgb c) {
    return cairo_pattern_create_rgb(c.r, c.g, c.b);
}

cairo_pattern_t* rainbow() {
    // Spans the lid in x, so the violet end is at the outer corner and the pink end at the inner
    // one.
    cairo_pattern_t* p = cairo_pattern_create_linear(240, 0, 356, 0);
    addStop(p, 0.0, rgb(0x8E7CF0));
    addStop(p, 0.3, rgb(0x6CC6F4));
    addStop(p, 0.55, rgb(0x8CE0A0));
    addStop(p, 0.75, rgb(0xFFE07A));
    addStop(p, 1.0, rgb(0xFF8FB8));
    return p;
}

void glitterDots(cairo_t* cr, Rng& rng, int count, Rgb c, double top) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(250, 352);
        const double y = rng.range(594, top - 2);
        cairo_arc(cr, x, y, rng.range(0.8, 1.8), 0, 2 * M_PI);
        setColour(cr, c, rng.range(0.6, 1.0));
        cairo_fill(cr);
    }
}

// Lays the faded colour first, then the accents of the style over it. The wide styles push the
// zone 10 units out and raise its top by 5, and the same `top` also limits the glitter.
void shadowOneEye(cairo_t* cr, const ShadowLook& look, unsigned seed) {
    const bool wide = look.style == ShadowStyle::Wide || look.style == ShadowStyle::Smoky;
    const double reach = wide ? 10.0 : 0.0;
    const double top = wide ? 624.0 : 619.0;
    cairo_pattern_t* src = look.style == ShadowStyle::Rainbow ? rainbow() : solid(look.colour);
    lidZone(cr, reach, top);
    fadeUp(cr, src, look.style == ShadowStyle::Smoky ? 0.95 : 0.85, top);
    cairo_pattern_destroy(src);
    // Made afresh from the seed on each call, so both eyes get the same dots, unlike the freckles
    // in the blusher, which share one running stream.
    Rng rng = glitterRng(seed);
    switch (look.style) {
        case ShadowStyle::Smoky:
            // A lighter inner corner under the deep outer colour.
            softSpot(cr, 340, 585, 14, 10, look.accent, 0.7);
            break;
        case ShadowStyle::Shimmer:
            softSpot(cr, 306, 600, 22, 6, look.accent, 0.8);
            sparkle(cr, 282, 604, 5);
            sparkle(cr, 326, 606, 4);
            glitterDots(cr, rng, 10, rgb(0xFFFFFF), top);
            break;
        case ShadowStyle::Glitter:
            glitterDots(cr, rng, 36, look.accent, top);
            glitterDots(cr, rng, 14, rgb(0xB9A6E8), top);
            sparkle(cr, 296, 606, 5);
            break;
        case ShadowStyle::Wide:
            softSpot(cr, 312, 600, 20, 5, look.accent, 0.6);
            break;
        case ShadowStyle::Soft:
        case ShadowStyle::Rainbow:
            break;
    }
}

// --- eyeliner -----------------------------------------------------------------------------

// The line along the upper lid, thickest at the outer corner.
void lidLine(cairo_t* cr, double width) {
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const Point p = offset(shape::upperLidAt(t), width * (1.0 - 0.55 * t));
        if (i == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
    for (int i = kSteps; i >= 0; --i) {
        // Returns along the lid 1.5 inside the opening, so that no gap shows between line and eye;
        // the clip in drawLiner trims the excess.
        const Point p = offset(shape::upperLidAt(static_cast<double>(i) / kSteps), -1.5);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
}

// Adds a tapering flick to the path. The inner points take 0.2 and 0.5 of the lift, so the flick
// bends upwards gradually; a length of 24 and a lift of 14 put the tip at (232, 566).
void wing(cairo_t* cr, double width, double length, double lift) {
    taperedCurve(
        cr,
        {{258, 551}, {250, 553 + 0.2 * lift}, {244, 556 + 0.5 * lift}, {256 - length, 552 + lift}},
        width * 1.3, 0.8);
}

void linerOneEye(cairo_t* cr, const LinerLook& look, unsigned seed) {
    const double w = look.width;
    lidLine(cr, w);
    switch (look.style) {
        case LinerStyle::Wing:
        case LinerStyle::Dots:
            wing(cr, w, 24, 14);
            break;
        case LinerStyle::Cat:
            wing(cr, w, 34, 24);
            break;
        case LinerStyle::DoubleWing:
            wing(cr, w, 26, 16);
            taperedCurve(cr, {{254, 546}, {248, 545}, {242, 545}, {232, 546}}, w * 0.9, 0.8);
            break;
        case LinerStyle::Thin:
        case LinerStyle::LowerToo:
            break;
    }
    setColour(cr, look.colour);
    if (!look.glitter) {
        cairo_fill(cr);
    } else {
        cairo_save(cr);
        // The liner shape serves as both clip and fill. The clip stays on for the glitter, so dots
        // scattered over the whole area show only on the line.
        cairo_clip_preserve(cr);
        cairo_fill(cr);
        Rng rng = glitterRng(seed);
        for (int i = 0; i < 40; ++i) {
            cairo_arc(cr, rng.range(232, 352), rng.range(548, 604), rng.range(0.7, 1.6), 0,
                      2 * M_PI);
            cairo_set_source_rgba(cr, 1, 0.97, 0.8, rng.range(0.6, 1.0));
            cairo_fill(cr);
        }
        // The clip has to be lifted here, because the lower line and the dots below lie outside
        // the liner shape.
        cairo_restore(cr);
    }
    if (look.style == LinerStyle::LowerToo) {
        shape::lowerLidLeft(cr);
        // Strong at the outer corner and gone at the inner one, since the gradient runs along x
        // from 252 to 350.
        cairo_pattern_t* fade = cairo_pattern_create_linear(252, 0, 350, 0);
        addStop(fade, 0.0, look.colour, 0.95);
        addStop(fade, 1.0, look.colour, 0.0);
        cairo_set_source(cr, fade);
        cairo_set_line_width(cr, w * 0.9);
        cairo_stroke(cr);
        cairo_pattern_destroy(fade);
    }
    if (look.style == LinerStyle::Dots) {
        // Continues outwards and up from the wing's tip at (232, 566): the centres are (230, 569),
        // (224, 573.5) and (218, 578), with radii of 2.6, 2.1 and 1.6.
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, 230 - 6.0 * i, 569 + 4.5 * i, 2.6 - 0.5 * i, 0, 2 * M_PI);
            setColour(cr, look.colour);
            cairo_fill(cr);
        }
    }
}

// --- eyelashes ----------------------------------------------------------------------------

double lashLength(const LashLook& look, int i, double t) {
    switch (look.profile) {
        case LashProfile::Alternate:
            return look.length * (i % 2 == 0 ? 1.0 : 0.62);
        case LashProfile::Outer:
            return look.length * (0.45 + 0.75 * (1.0 - t));
        case LashProfile::Even:
            break;
    }
    return look.length * (0.8 + 0.25 * (1.0 - t));
}

// One lash from the lid at `p`, sweeping out towards the outer corner.
void lash(cairo_t* cr, const shape::LidPoint& p, double length, double width, double slant,
          const LashLook& look) {
    // The lash leaves the lid along `dir`, and the two middle points lie on that line. Only the
    // tip is turned further, which makes the curve hook at its end. A positive slant bends it
    // further counter-clockwise, a negative one clockwise, so upper and lower lashes both sweep
    // outwards.
    const Point root = offset(p, 1.5);
    const Point dir = rotate({p.nx, p.ny}, slant);
    const Point bend = rotate(dir, slant > 0 ? 0.55 : -0.3);
    const Point tip = {root.x + bend.x * length, root.y + bend.y * length};
    taperedCurve(cr,
                 {root,
                  {root.x + dir.x * length * 0.45, root.y + dir.y * length * 0.45},
                  {root.x + dir.x * length * 0.85, root.y + dir.y * length * 0.85},
                  tip},
                 width, 0.6);
    setColour(cr, look.colour);
    cairo_fill(cr);
    if (look.tipped) {
        cairo_arc(cr, tip.x, tip.y, width * 0.75, 0, 2 * M_PI);
        setColour(cr, look.tip);
        cairo_fill(cr);
    }
}

void lashesOneEye(cairo_t* cr, const LashLook& look) {
    // The lash line the lashes grow from.
    constexpr int kSteps = 20;
    for (int i = 0; i <= kSteps; ++i) {
        const Point p = offset(shape::upperLidAt(static_cast<double>(i) / kSteps), 4.5);
        if (i == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
    for (int i = kSteps; i >= 0; --i) {
        const Point p = offset(shape::upperLidAt(static_cast<double>(i) / kSteps), -1.0);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
    setColour(cr, look.colour);
    cairo_fill(cr);
    // Needs a count of at least 2, because the spacing divides by count - 1. Nine lashes stand at
    // t = 0.04, 0.14 and so on up to 0.84, which leaves the inner corner free, and they slant more
    // the nearer they are to the outer corner.
    for (int i = 0; i < look.count; ++i) {
        const double t = 0.04 + 0.8 * i / (look.count - 1.0);
        lash(cr, shape::upperLidAt(t), lashLength(look, i, t), look.width, 0.25 + 0.6 * (1.0 - t),
             look);
    }
    if (!look.lower) return;
    // Five shorter, thinner lashes at t = 0.12 to 0.56, so they stay towards the outer side.
    for (int i = 0; i < 5; ++i) {
        const double t = 0.12 + 0.11 * i;
        const shape::LidPoint p = shape::lowerLidAt(t);
        // Lower lashes sweep down and out: the slant turns them clockwise, towards -x.
        lash(cr, p, look.length * 0.42, look.width * 0.75, -0.35 - 0.3 * (1.0 - t), look);
    }
}

// --- eyebrows -----------------------------------------------------------------------------

Cubic browLine(const BrowLook& look) {
    const double a = look.arch;
    if (look.style == BrowStyle::Short) {
        return {{340, 618}, {326, 628 + a}, {284, 630 + a}, {266, 620}};
    }
    return {{350, 617 - 0.5 * a}, {326, 626 + 0.6 * a}, {280, 630 + 0.6 * a}, {252, 614 - 0.8 * a}};
}

void browOne(cairo_t* cr, const BrowLook& look) {
    const Cubic line = browLine(look);
    const bool rounded = look.style == BrowStyle::Short;
    const double tail = rounded ? 0.8 : 0.35;
    const double w = look.thickness;
    taperedCurve(cr, line, w, w * tail);
    // A circle of half the thickness rounds the inner end. Only the short brow gets one at the
    // tail too; the others run out thin.
    cairo_arc(cr, line.a.x, line.a.y, w / 2, 0, 2 * M_PI);
    if (rounded) cairo_arc(cr, line.d.x, line.d.y, w * tail / 2, 0, 2 * M_PI);
    const double y0 = line.a.y - w, y1 = line.a.y + 14 + look.arch;
    // The feathered brow is filled at 0.6, so that the darker hairs drawn afterwards stand out.
    fillVertical(cr, darker(look.colour, 0.1), lighter(look.colour, 0.15), y0, y1,
                 look.style == BrowStyle::Feathered ? 0.6 : 1.0);
    cairo_new_path(cr);
    if (look.style != BrowStyle::Feathered) return;
    // Little hairs along the brow, leaning outwards.
    for (int i = 0; i < 16; ++i) {
        const double t = i / 15.0;
        const Point p = line.at(t);
        // Follows the brow's own taper so that the hairs keep to its width: with w = 10 the half
        // height falls from 5 at the inner end to 1.75 at the tail.
        const double half = 0.5 * w * (1.0 - (1.0 - tail) * t);
        const double lean = -0.35 - 0.5 * t;
        // `lean` is negative, so negating it turns the hair counter-clockwise, outwards, from 0.35
        // radians at the inner end to 0.85 at the tail.
        const Point d = rotate({0, 1}, -lean);
        taperedCurve(cr,
                     {{p.x - d.x * half, p.y - d.y * half},
                      {p.x - d.x * half * 0.3, p.y - d.y * half * 0.3},
                      {p.x + d.x * half * 0.3, p.y + d.y * half * 0.3},
                      {p.x + d.x * half * 1.1 - 3, p.y + d.y * half * 1.1}},
                     2.2, 0.6);
        setColour(cr, darker(look.colour, 0.2), 0.9);
        cairo_fill(cr);
    }
}

}  // namespace

void drawWhites(cairo_t* cr) {
    bothSides(cr, kMid, [&] {
        shape::eyeOpeningLeft(cr);
        // The stroke shares the fill's gradient and widens the white by 4.5 units beyond the
        // opening. The gradient is bluish at the top, like a shadow under the lid.
        cairo_set_line_width(cr, 9);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 600, 0, 540);
        addStop(p, 0.0, rgb(0xDCE3F2));
        addStop(p, 1.0, rgb(0xFFFFFF));
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
        cairo_pattern_destroy(p);
    });
}

// Each eye is drawn at its own centre and not through bothSides, since mirroring would put the
// glints on opposite sides.
void drawLens(cairo_t* cr, const LensLook& look) {
    iris(cr, look, face::kIrisLeft);
    iris(cr, look, face::kIrisRight);
}

void drawShadow(cairo_t* cr, const ShadowLook& look, unsigned seed) {
    // The clip is set once, before bothSides, so it holds for both eyes; the restore removes it
    // again for the layers that follow. Liner and lashes are framed in the same way.
    cairo_save(cr);
    shape::clipOutsideEyes(cr);
    bothSides(cr, kMid, [&] { shadowOneEye(cr, look, seed); });
    cairo_restore(cr);
}

void drawLiner(cairo_t* cr, const LinerLook& look, unsigned seed) {
    cairo_save(cr);
    shape::clipOutsideEyes(cr);
    bothSides(cr, kMid, [&] { linerOneEye(cr, look, seed); });
    cairo_restore(cr);
}

void drawLashes(cairo_t* cr, const LashLook& look) {
    cairo_save(cr);
    shape::clipOutsideEyes(cr);
    bothSides(cr, kMid, [&] { lashesOneEye(cr, look); });
    cairo_restore(cr);
}

// Needs no eye clip, as the brows lie above the lids.
void drawBrows(cairo_t* cr, const BrowLook& look) {
    bothSides(cr, kMid, [&] { browOne(cr, look); });
}

}  // namespace assetgen::makeup::eyes
