#include "spa/FaceLayers.h"

#include <cmath>
#include <initializer_list>

#include "spa/FaceFeatures.h"
#include "spa/FaceModel.h"
#include "spa/Paint.h"

namespace assetgen::spa {

namespace {

using face::kMidX;
using face::mirror;

constexpr Rgb kTowelLight = rgb(0xFFF8FA);
constexpr Rgb kTowelShade = rgb(0xF4D6E1);
constexpr Rgb kTowelStripe = rgb(0x9EDDE6);

struct Bezier {
    Point p0, c1, c2, p3;
    Point at(double t) const {
        const double u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        return {a * p0.x + b * c1.x + c * c2.x + d * p3.x,
                a * p0.y + b * c1.y + c * c2.y + d * p3.y};
    }
    void path(cairo_t* cr) const {
        cairo_move_to(cr, p0.x, p0.y);
        curve(cr, c1, c2, p3);
    }
};

void towelFolds(cairo_t* cr) {
    const Bezier folds[] = {
        {{176, 690}, {230, 770}, {300, 830}, {400, 868}},
        {{196, 640}, {290, 700}, {380, 740}, {470, 760}},
        {{604, 690}, {580, 770}, {540, 820}, {470, 850}},
    };
    for (const Bezier& f : folds) {
        f.path(cr);
        setColour(cr, kTowelShade, 0.9);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, 4);
        f.path(cr);
        cairo_restore(cr);
        setColour(cr, kOutline, 0.3);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// The twisted end of the towel, wound from the left side up over the crown.
void towelTwist(cairo_t* cr) {
    const Bezier roll{{214, 700}, {300, 730}, {420, 760}, {500, 840}};
    const double width = 46;
    roll.path(cr);
    setColour(cr, kOutline, 0.45);
    cairo_set_line_width(cr, width + 5);
    cairo_stroke(cr);
    roll.path(cr);
    setColour(cr, mix(kTowelLight, kTowelShade, 0.15));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // twist marks across the roll
    for (int i = 1; i < 9; ++i) {
        const double t = i / 9.0;
        const Point c = roll.at(t), n = roll.at(t + 0.01);
        double dx = n.x - c.x, dy = n.y - c.y;
        const double len = std::sqrt(dx * dx + dy * dy);
        dx /= len;
        dy /= len;
        const double h = width / 2 - 2;
        // from one edge to the other, slanted along the roll
        const Point a{c.x - dy * h - dx * 10, c.y + dx * h - dy * 10};
        const Point b{c.x + dy * h + dx * 10, c.y - dx * h + dy * 10};
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, c.x + dx * 6, c.y + dy * 6, c.x + dx * 2, c.y + dy * 2, b.x, b.y);
        setColour(cr, kTowelShade, 1);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        setColour(cr, kOutline, 0.35);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    // the tucked end
    const Point end = roll.p3;
    ellipsePath(cr, end.x + 6, end.y + 4, 26, 22);
    fillOutlined(cr, mix(kTowelLight, kTowelShade, 0.3), 2.5);
}

void towelBand(cairo_t* cr) {
    // the rolled band along the forehead, a little above the lower edge
    cairo_save(cr);
    cairo_translate(cr, 0, 19);
    face::towelLowerEdgePath(cr);
    cairo_restore(cr);
    setColour(cr, mix(kTowelLight, kTowelShade, 0.25));
    cairo_set_line_width(cr, 40);
    cairo_stroke_preserve(cr);
    setColour(cr, kTowelStripe, 0.9);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 39);
    face::towelLowerEdgePath(cr);
    cairo_restore(cr);
    setColour(cr, kOutline, 0.35);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void terryDots(cairo_t* cr) {
    Rng rng(0x70E1);
    for (int i = 0; i < 420; ++i) {
        circlePath(cr, rng.range(160, 620), rng.range(520, 900), rng.range(1.2, 2.0));
    }
    setColour(cr, kTowelShade, 0.55);
    cairo_fill(cr);
}

// A place for a spot of dirt: on the cheeks, forehead, nose or chin, but never around the
// mouth, where dirt would read as a moustache or a beard.
Point dirtSpot(Rng& rng) {
    for (;;) {
        const Point p{rng.range(255, 530), rng.range(335, 630)};
        const double dx = (p.x - face::kMouth.x) / 75, dy = (p.y - face::kMouth.y) / 42;
        if (dx * dx + dy * dy > 1) return p;
    }
}

}  // namespace

void drawEyesLayer(cairo_t* cr) {
    drawOpenEyes(cr, nullptr);
}

void drawLipsLayer(cairo_t* cr) {
    drawLips(cr, rgb(0xF0708C), 0.42);
}

// One overlay lies over all three girls' brows (blonde, pink, dark), so it only deepens
// what is below it: a faint fill and a soft edge in the outline colour, never a hue of its
// own that would turn dolly's golden brows brown.
namespace {
constexpr double kBrowTintAlpha = 0.12;
constexpr double kBrowEdgeAlpha = 0.35;
constexpr double kBrowEdgeWidth = 1.6;
}  // namespace

void drawBrowLayer(cairo_t* cr) {
    drawBrows(cr, kOutline, kBrowTintAlpha);
    for (int side = 0; side < 2; ++side) {
        face::browPath(cr, side);
        setColour(cr, kOutline, kBrowEdgeAlpha);
        cairo_set_line_width(cr, kBrowEdgeWidth);
        cairo_stroke(cr);
    }
}

void drawHeadTowel(cairo_t* cr) {
    face::towelPath(cr);
    fillGradientOutlined(cr, kTowelLight, kTowelShade, 890, 530, 3.5);
    cairo_save(cr);
    face::towelPath(cr);
    cairo_clip(cr);
    terryDots(cr);
    towelFolds(cr);
    towelBand(cr);
    towelTwist(cr);
    cairo_restore(cr);
    face::towelPath(cr);
    outline(cr, 3.5);
}

// The dirt thins out towards the eyes rather than stopping at a line.
constexpr double kDirtEyeFeather = 14;

void drawDirtyFace(cairo_t* cr) {
    cairo_push_group(cr);
    face::outlinePath(cr);
    cairo_clip(cr);
    Rng rng(0xD127);
    // dark mud shows on light skin, grey dust on dark skin: both on every girl
    const Rgb mud = rgb(0x7A5A3C), dust = rgb(0xBDB5A3);
    for (int i = 0; i < 18; ++i) {
        const Point p = dirtSpot(rng);
        const double r = rng.range(16, 30);
        softSpot(cr, p.x, p.y, r, i % 2 == 0 ? dust : mud, rng.range(0.3, 0.42));
    }
    // both cheeks always get a smudge, so no cheek is left clean by chance
    for (const Point cheek : face::kCheeks) {
        softSpot(cr, cheek.x, cheek.y, 24, mud, 0.4);
        softSpot(cr, cheek.x + 8, cheek.y - 6, 16, dust, 0.36);
    }
    // a few smears
    for (int i = 0; i < 5; ++i) {
        const Point p = dirtSpot(rng);
        cairo_move_to(cr, p.x - 20, p.y);
        cairo_curve_to(cr, p.x - 6, p.y + rng.range(-12, 12), p.x + 10, p.y + rng.range(-14, 14),
                       p.x + rng.range(16, 30), p.y + rng.range(-10, 10));
        setColour(cr, mud, 0.3);
        cairo_set_line_width(cr, rng.range(7, 12));
        cairo_stroke(cr);
    }
    // specks
    for (const Rgb speck : {darker(mud, 0.25), dust}) {
        for (int i = 0; i < 14; ++i) {
            const Point p = dirtSpot(rng);
            circlePath(cr, p.x, p.y, rng.range(1.5, 3));
        }
        setColour(cr, speck, 0.6);
        cairo_fill(cr);
    }
    face::cutUntreatedParts(cr, kDirtEyeFeather);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

}  // namespace assetgen::spa
