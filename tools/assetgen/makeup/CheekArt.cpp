/*
 * Paints blusher and small face stickers with cairo, in design coordinates where y points up.
 * Blusher is described for the left cheek only and handed to bothSides, which works around the
 * middle line of the face. A sticker passes through three steps: stickerShape builds a path around
 * the origin, drawSticker strokes and fills that one path, and details paints on top of it.
 * Measures inside a sticker are fractions of `s`, so a change to a silhouette usually needs a
 * matching change in its details.
 */
#include "makeup/CheekArt.h"

#include <cmath>

#include "makeup/Ink.h"

namespace assetgen::makeup::cheeks {
namespace {

constexpr double kMid = face::kMidX;

// Works from the left cheek's centre only. The caller owns `rng` and each freckled call moves it
// on, so a second call with the same stream scatters its freckles differently. Styles with marks
// lay the soft spot first, so the marks stay crisp above it.
void blushOneCheek(cairo_t* cr, const BlushLook& look, Rng& rng) {
    const Point c = face::kCheekLeft;
    switch (look.style) {
        case BlushStyle::Round:
            softSpot(cr, c.x, c.y, 36, 28, look.colour, look.alpha);
            break;
        case BlushStyle::Oval:
            softSpot(cr, c.x - 4, c.y + 2, 44, 22, look.colour, look.alpha);
            break;
        case BlushStyle::Lines:
            softSpot(cr, c.x, c.y, 34, 24, look.colour, look.alpha);
            // The three dashes are gathered in one path and stroked once after the loop. Their
            // middles sit at -14, -2 and 10 from the cheek centre, and each climbs 12 units over a
            // width of 8.
            for (int i = 0; i < 3; ++i) {
                const double x = c.x - 14 + 12.0 * i;
                cairo_move_to(cr, x - 4, c.y - 6);
                cairo_line_to(cr, x + 4, c.y + 6);
            }
            setColour(cr, darker(look.colour, 0.2), 0.85);
            cairo_set_line_width(cr, 3.0);
            cairo_stroke(cr);
            break;
        case BlushStyle::Hearts:
            // The glow has its own fixed alpha here; look.alpha goes to the heart itself.
            softSpot(cr, c.x, c.y, 34, 24, look.colour, 0.35);
            heartPath(cr, c.x, c.y, 30);
            setColour(cr, look.colour, look.alpha);
            // Keeps the path so that the thin darker outline can follow the same heart; a plain
            // fill would clear it.
            cairo_fill_preserve(cr);
            setColour(cr, darker(look.colour, 0.15), 0.5);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            softSpot(cr, c.x - 6, c.y + 5, 4, 3, rgb(0xFFFFFF), 0.6);
            break;
        case BlushStyle::Freckles:
            softSpot(cr, c.x, c.y, 36, 26, look.colour, look.alpha);
            for (int i = 0; i < 7; ++i) {
                cairo_arc(cr, c.x + rng.range(-24, 24), c.y + rng.range(-12, 12),
                          rng.range(2.2, 3.2), 0, 2 * M_PI);
                setColour(cr, rgb(0x6E3A22), 0.8);
                cairo_fill(cr);
            }
            break;
        case BlushStyle::Band:
            // Shifted towards the nose, to run into the band that drawBlush has already laid
            // across the middle.
            softSpot(cr, c.x + 6, c.y + 4, 40, 24, look.colour, look.alpha);
            break;
        case BlushStyle::Stars:
            softSpot(cr, c.x, c.y, 34, 26, look.colour, look.alpha);
            starPath(cr, c.x - 8, c.y + 4, 9, 4, 5, kTipUpInDesign);
            setColour(cr, rgb(0xFFE36E), 0.95);
            cairo_fill(cr);
            starPath(cr, c.x + 12, c.y - 8, 6, 2.6, 5, kTipUpInDesign + 0.3);
            setColour(cr, rgb(0xFFFFFF), 0.95);
            cairo_fill(cr);
            sparkle(cr, c.x + 14, c.y + 12, 5);
            break;
    }
}

// Only adds to the current path and paints nothing, which lets drawSticker stroke the shape twice
// and then fill it. The path must be empty on entry: cairo_arc first draws a line from an existing
// current point, and that would give the moon or the rainbow a stray edge.
void stickerShape(cairo_t* cr, Sticker kind, double s) {
    // Unit shapes around (0, 0), `s` units across.
    switch (kind) {
        case Sticker::Heart:
            heartPath(cr, 0, 0, s);
            break;
        case Sticker::Star:
            starPath(cr, 0, 0, 0.55 * s, 0.27 * s, 5, kTipUpInDesign);
            break;
        case Sticker::Flower:
            // The first petal points straight up. Petals of radius 0.22 s sit 0.25 s from the
            // centre, so a tiny gap stays open in the middle; the yellow disc of radius 0.16 s in
            // details covers it.
            for (int i = 0; i < 5; ++i) {
                const double a = M_PI / 2 + i * 2 * M_PI / 5;
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0.25 * s * std::cos(a), 0.25 * s * std::sin(a), 0.22 * s, 0,
                          2 * M_PI);
            }
            break;
        case Sticker::Moon:
            // The outer arc leaves an opening around +x, and the smaller, shifted arc runs back
            // the other way, so the closed path is a crescent open to the right.
            cairo_arc(cr, 0, 0, 0.45 * s, 0.9, 2 * M_PI - 0.9);
            cairo_arc_negative(cr, 0.22 * s, 0.05 * s, 0.34 * s, 2 * M_PI - 1.2, 1.2);
            cairo_close_path(cr);
            break;
        case Sticker::Strawberry:
            cairo_move_to(cr, 0, -0.5 * s);
            cairo_curve_to(cr, -0.5 * s, -0.2 * s, -0.5 * s, 0.35 * s, 0, 0.3 * s);
            cairo_curve_to(cr, 0.5 * s, 0.35 * s, 0.5 * s, -0.2 * s, 0, -0.5 * s);
            cairo_close_path(cr);
            break;
        case Sticker::Cat:
            cairo_move_to(cr, -0.45 * s, 0.45 * s);
            cairo_line_to(cr, -0.28 * s, 0.18 * s);
            cairo_line_to(cr, 0.28 * s, 0.18 * s);
            cairo_line_to(cr, 0.45 * s, 0.45 * s);
            cairo_line_to(cr, 0.47 * s, 0.0);
            cairo_curve_to(cr, 0.47 * s, -0.5 * s, -0.47 * s, -0.5 * s, -0.47 * s, 0.0);
            cairo_close_path(cr);
            break;
        case Sticker::Crown:
            cairo_move_to(cr, -0.48 * s, -0.32 * s);
            cairo_line_to(cr, -0.5 * s, 0.3 * s);
            cairo_line_to(cr, -0.25 * s, 0.05 * s);
            cairo_line_to(cr, 0.0, 0.42 * s);
            cairo_line_to(cr, 0.25 * s, 0.05 * s);
            cairo_line_to(cr, 0.5 * s, 0.3 * s);
            cairo_line_to(cr, 0.48 * s, -0.32 * s);
            cairo_close_path(cr);
            break;
        case Sticker::Butterfly:
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_sub_path(cr);
                cairo_save(cr);
                cairo_translate(cr, side * 0.24 * s, 0.1 * s);
                // Stretches the unit circle into an oval wing. cairo transforms points as they are
                // added, so the oval survives the restore, while later strokes are not distorted
                // by this scale.
                cairo_scale(cr, 0.26 * s, 0.3 * s);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
                cairo_new_sub_path(cr);
                cairo_arc(cr, side * 0.18 * s, -0.22 * s, 0.17 * s, 0, 2 * M_PI);
            }
            break;
        case Sticker::Rainbow:
            cairo_arc(cr, 0, -0.2 * s, 0.5 * s, 0, M_PI);
            cairo_arc_negative(cr, 0, -0.2 * s, 0.18 * s, M_PI, 0);
            cairo_close_path(cr);
            break;
    }
}

// The base colour that drawSticker blends to from a lighter tint. The last return is reached only
// by a value outside the listed kinds.
Rgb stickerColour(Sticker kind) {
    switch (kind) {
        case Sticker::Heart:
            return rgb(0xFF6FA5);
        case Sticker::Star:
            return rgb(0xFFD84A);
        case Sticker::Butterfly:
            return rgb(0x7FB8FF);
        case Sticker::Flower:
            return rgb(0xFF9EC8);
        case Sticker::Rainbow:
            return rgb(0xFF8A8A);
        case Sticker::Moon:
            return rgb(0xFFE27A);
        case Sticker::Strawberry:
            return rgb(0xF5475C);
        case Sticker::Cat:
            return rgb(0xC9A0FF);
        case Sticker::Crown:
            return rgb(0xFFC93C);
    }
    return rgb(0xFFFFFF);
}

void rainbowBands(cairo_t* cr, double s) {
    const unsigned bands[] = {0xFF7A8A, 0xFFC36A, 0xFFF07A, 0x8CE0A0, 0x7FC0FF};
    for (int i = 0; i < 5; ++i) {
        // Five bands of 0.064 s run inwards from 0.5 s and end at 0.18 s, exactly the inner radius
        // used in stickerShape. Changing the number of bands or their width breaks that fit.
        const double r = 0.5 * s - i * 0.064 * s;
        cairo_arc(cr, 0, -0.2 * s, r, 0, M_PI);
        cairo_arc_negative(cr, 0, -0.2 * s, r - 0.064 * s, M_PI, 0);
        cairo_close_path(cr);
        setColour(cr, rgb(bands[i]));
        cairo_fill(cr);
    }
}

// Expects the origin at the sticker's centre and an empty path. Kinds with their own decoration
// return early; heart, star, moon and cat leave the switch to share the face below it.
void details(cairo_t* cr, Sticker kind, double s) {
    const Rgb ink = rgb(0x4A2E3A);
    switch (kind) {
        case Sticker::Rainbow:
            rainbowBands(cr, s);
            return;
        case Sticker::Flower:
            cairo_arc(cr, 0, 0, 0.16 * s, 0, 2 * M_PI);
            setColour(cr, rgb(0xFFE066));
            cairo_fill(cr);
            return;
        case Sticker::Strawberry:
            // The leaves sit at 0.3 s, the dip where the two side curves of the berry meet.
            starPath(cr, 0, 0.3 * s, 0.22 * s, 0.1 * s, 5, kTipUpInDesign);
            setColour(cr, rgb(0x5CC06A));
            cairo_fill(cr);
            // `i % 3` picks the column and `i < 3` the row: three seeds in the upper row, then two
            // in the lower one.
            for (int i = 0; i < 5; ++i) {
                cairo_arc(cr, (i % 3 - 1) * 0.16 * s, (i < 3 ? 0.02 : -0.18) * s, 0.03 * s, 0,
                          2 * M_PI);
                setColour(cr, rgb(0xFFF3B0));
                cairo_fill(cr);
            }
            return;
        case Sticker::Butterfly:
            cairo_move_to(cr, 0, 0.3 * s);
            cairo_line_to(cr, 0, -0.35 * s);
            setColour(cr, ink);
            cairo_set_line_width(cr, 0.08 * s);
            cairo_stroke(cr);
            return;
        case Sticker::Crown:
            for (int i = -1; i <= 1; ++i) {
                cairo_arc(cr, i * 0.22 * s, -0.12 * s, 0.06 * s, 0, 2 * M_PI);
                setColour(cr, i == 0 ? rgb(0xFF6FA5) : rgb(0x7FC8FF));
                cairo_fill(cr);
            }
            return;
        case Sticker::Heart:
        case Sticker::Star:
        case Sticker::Moon:
        case Sticker::Cat:
            break;
    }
    // A tiny happy face.
    const double ex = kind == Sticker::Moon ? -0.2 * s : 0.0;
    // The crescent's body lies left of the origin, so the moon's face is centred at -0.2 s, which
    // is 8 units left for a size of 40.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, ex + side * 0.12 * s, 0.06 * s, 0.045 * s, 0, 2 * M_PI);
        setColour(cr, ink);
        cairo_fill(cr);
    }
    // Running negatively from -0.3 passes through -pi/2, the bottom of the circle with y up, so
    // the mouth curves into a smile.
    cairo_arc_negative(cr, ex, -0.02 * s, 0.09 * s, -0.3, -M_PI + 0.3);
    setColour(cr, ink);
    cairo_set_line_width(cr, 0.045 * s);
    cairo_stroke(cr);
    softSpot(cr, ex - 0.22 * s, -0.04 * s, 0.06 * s, 0.04 * s, rgb(0xFF5C8A), 0.8);
    softSpot(cr, ex + 0.22 * s, -0.04 * s, 0.06 * s, 0.04 * s, rgb(0xFF5C8A), 0.8);
}

}  // namespace

// The random stream is made once, outside the lambda, so it carries on from one cheek to the next
// instead of starting again. The nose band goes down first and the cheek spots lie over it.
void drawBlush(cairo_t* cr, const BlushLook& look, unsigned seed) {
    Rng rng = glitterRng(seed);
    if (look.style == BlushStyle::Band) {
        // Sun-kissed: one soft band across the nose from cheek to cheek.
        softSpot(cr, kMid, face::kCheekLeft.y + 2, 150, 20, look.colour, look.alpha * 0.8);
    }
    bothSides(cr, kMid, [&] { blushOneCheek(cr, look, rng); });
}

void drawSticker(cairo_t* cr, Sticker kind, Point at, double size) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // A soft outline, the white sticker edge over it, then the picture.
    stickerShape(cr, kind, size);
    // Strokes straddle the path, so half of each width shows outside. For a size of 30 the widths
    // are 8.5 and 6: the white edge reaches 3 units out and the dark rim 1.25 beyond it. The wider
    // stroke has to come first or it would hide the white.
    setColour(cr, kOutline, 0.35);
    cairo_set_line_width(cr, 0.2 * size + 2.5);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, 0.2 * size);
    cairo_stroke_preserve(cr);
    const Rgb c = stickerColour(kind);
    // Filling after the strokes covers their inner halves, including the arcs that cross where
    // petals or wings overlap.
    fillRadial(cr, -0.15 * size, 0.15 * size, 0.7 * size, lighter(c, 0.35), c);
    // Drops the silhouette so that the first arc in details does not join on to it.
    cairo_new_path(cr);
    details(cr, kind, size);
    cairo_restore(cr);
}

}  // namespace assetgen::makeup::cheeks
