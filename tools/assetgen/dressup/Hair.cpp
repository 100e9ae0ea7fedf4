// Hairstyles and earrings of the wardrobe (the face layers that sit above the clothes).
#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>

#include "dressup/Body.h"
#include "dressup/Face.h"
#include "dressup/HairKit.h"
#include "dressup/OwnHair.h"
#include "dressup/Paint.h"
#include "makeup/Looks.h"

namespace dressup {

namespace {

constexpr double kPi = std::numbers::pi;

struct Style {
    Rgb hair, shade, accent;
};

// Every style below hides whichever girl wears it: its cap reaches over her own cap (a larger
// ellipse, lower sides, a hairline no higher than y 840) and its mass, behind her head and
// over her shoulders, fills the outline of the three girls' own hair grown by `grow`, with a
// ripple for curls and waves.
constexpr double kStyleRx = 71, kStyleRy = 73, kStyleSideY = 788;

struct Mass {
    double grow = 2, ripple = 0, period = 1, rippleBelow = 2000;
};
// Straight hair: smooth over the head, ending in soft locks.
constexpr Mass kStraight{2, 4, 15, 690};

// The base of every style: its mass behind the head and its cap over it, in one piece (the
// cap's outline stays only where it meets her face). `colour` paints over the plain hair
// colour (a gradient); `falls` draws locks that come out from under the mass; returns the
// cap, for its strands.
Path base(cairo_t* cr, const Style& s, Mass m, const Edge& hairline,
          const std::function<void()>& colour = nullptr,
          const std::function<void()>& falls = nullptr) {
    const Path shape = grown(ownHairReach(), m.grow, m.ripple, m.period, m.rippleBelow);
    // Unless the style brings its own colouring: light on the crown, deeper towards the ends.
    const std::function<void()> tone = colour ? colour : std::function<void()>([&] {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 900, 0, 620);
        addStop(g, 0, lighter(s.hair, 0.1));
        addStop(g, 0.5, s.hair);
        addStop(g, 1, mix(s.hair, s.shade, 0.45));
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    });
    const auto paint = [&] {
        tone();
        for (double side : {-1.0, 1.0})
            line(cr,
                 {{kFaceX + side * 80, 850},
                  {kFaceX + side * 86, 780},
                  {kFaceX + side * 80, 700},
                  {kFaceX + side * 64, 630}},
                 s.shade, 1.8, 0.55);
    };
    behind(
        cr, [&] { piece(cr, shape, s.hair, paint); }, outlineFor(s.hair));
    if (falls) falls();
    const Path c = cap(kStyleRx, kStyleRy, kStyleSideY, hairline);
    piece(cr, c, s.hair, tone);
    behind(cr, [&] { piece(cr, shape, s.hair, paint, 0); });
    return c;
}

// A shine across the crown.
void shine(cairo_t* cr, double rx, double ry) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, kHeadCentre.x, kHeadCentre.y + 2);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, kPi * 0.56, kPi * 0.74);
    cairo_restore(cr);
    setColour(cr, rgb(0xFFFFFF), 0.5);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Variant 1: her own hair, which her body image carries, with a shine on the crown and a
// little blue bow clipped on the right.
void ownHairTrim(cairo_t* cr, const Style&) {
    shine(cr, 58, 62);
    bow(cr, kOwnHairClip, 8, rgb(0x8FD3FF), -0.2);
}

void bobbles(cairo_t* cr, Point tie, Rgb colour) {
    piece(cr, circle({tie.x - 4.5, tie.y + 1}, 5.5), colour, 1.4);
    piece(cr, circle({tie.x + 4.5, tie.y - 1}, 5.5), colour, 1.4);
}

// A tail of hair hanging from a tie, swinging out to `side` and ending in a soft point.
Path tail(Point tie, double side, double length, double width) {
    return smooth({{tie.x - side * 4, tie.y + 4},
                   {tie.x + side * width * 0.9, tie.y + 8},
                   {tie.x + side * width * 1.3, tie.y - length * 0.3},
                   {tie.x + side * width * 1.1, tie.y - length * 0.7},
                   {tie.x + side * width * 0.5, tie.y - length},
                   {tie.x + side * width * 0.1, tie.y - length * 0.7},
                   {tie.x - side * width * 0.1, tie.y - length * 0.3}});
}

void pigtails(cairo_t* cr, const Style& s) {
    const Path c = base(cr, s, kStraight, swept(836, 840));
    strands(cr, c, s.shade, {{{322, 884}, {312, 846}}, {{352, 886}, {360, 846}}});
    for (double side : {-1.0, 1.0}) {
        const Point tie{kFaceX + side * 68, 876};
        const Path t = tail(tie, side, 250, 42);
        piece(cr, t, s.hair);
        strands(cr, t, s.shade,
                {{{tie.x + side * 16, tie.y - 4},
                  {tie.x + side * 30, tie.y - 100},
                  {tie.x + side * 20, tie.y - 200}}});
        bobbles(cr, tie, s.accent);
    }
    shine(cr, 62, 66);
}

void curlyPuffs(cairo_t* cr, const Style& s) {
    const Path c = base(cr, s, {2, 6, 16}, scallops(840, 4));
    const auto curls = [&](Point at, double r, int n) {
        setColour(cr, s.shade, 0.8);
        cairo_set_line_width(cr, 1.5);
        for (int i = 0; i < n; ++i) {
            const double a = i * 2.4, d = r * (0.3 + 0.6 * ((i * 7) % 10) / 10.0);
            cairo_new_path(cr);
            cairo_arc(cr, at.x + d * std::cos(a), at.y + d * std::sin(a), 3.6, 0.3, 2.6);
            cairo_stroke(cr);
        }
    };
    for (double side : {-1.0, 1.0}) {
        const Point high{kFaceX + side * 56, 896};
        piece(cr, puff(high, 30, 10), s.hair, [&] { curls(high, 30, 8); });
    }
    setColour(cr, s.shade, 0.8);
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 12; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, kFaceX - 52 + i * 9.5, 856 + (i % 2) * 6, 3.4, 0.3, 2.6);
        cairo_stroke(cr);
    }
    strands(cr, c, s.shade, {});
    flower(cr, {kFaceX + 50, 874}, 9, s.accent, rgb(0xFFE066));
}

// A long sleek cut with a headband.
void bob(cairo_t* cr, const Style& s) {
    const Path c = base(cr, s, {3, 4, 15, 690}, blunt(838));
    strands(cr, c, s.shade,
            {{{336, 888}, {336, 842}}, {{312, 882}, {302, 842}}, {{361, 882}, {371, 842}}});
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kHeadCentre.x, kHeadCentre.y + 2);
    cairo_scale(cr, kStyleRx - 6, kStyleRy - 6);
    cairo_arc(cr, 0, 0, 1, 0.55, kPi - 0.55);
    cairo_restore(cr);
    setColour(cr, outlineFor(s.accent));
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    setColour(cr, s.accent);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    shine(cr, 62, 66);
}

void longWaves(cairo_t* cr, const Style& s) {
    const auto falls = [&] {
        for (double side : {-1.0, 1.0}) {
            const Path fall = curtain(side, 640, 30, 5);
            piece(cr, fall, s.hair);
            strands(cr, fall, s.shade,
                    {{{kFaceX + side * 64, 820},
                      {kFaceX + side * 66, 760},
                      {kFaceX + side * 58, 700},
                      {kFaceX + side * 64, 650}}});
        }
    };
    const Path c = base(cr, s, {2, 4, 24}, swept(834, 840), nullptr, falls);
    strands(cr, c, s.shade, {{{294, 842}, {328, 874}, {380, 870}}, {{300, 832}, {326, 862}}});
    flower(cr, {kFaceX + 50, 862}, 9, s.accent, rgb(0xFFC93C));
    flower(cr, {kFaceX + 38, 878}, 6, s.accent, rgb(0xFFC93C));
}

void sidePonytail(cairo_t* cr, const Style& s) {
    const Path c = base(cr, s, kStraight, swept(834, 840));
    strands(cr, c, s.shade, {{{294, 844}, {336, 878}, {384, 874}}, {{298, 832}, {330, 864}}});
    const Point tie{kFaceX + 74, 878};
    const Path t = smooth({{tie.x - 6, tie.y + 6},
                           {tie.x + 26, tie.y + 14},
                           {tie.x + 50, tie.y - 14},
                           {tie.x + 58, tie.y - 80},
                           {tie.x + 48, tie.y - 170},
                           {tie.x + 30, tie.y - 232},
                           {tie.x + 20, tie.y - 170},
                           {tie.x + 24, tie.y - 90},
                           {tie.x + 10, tie.y - 30}});
    piece(cr, t, s.hair);
    strands(cr, t, s.shade,
            {{{tie.x + 18, tie.y}, {tie.x + 42, tie.y - 70}, {tie.x + 36, tie.y - 180}},
             {{tie.x + 34, tie.y - 6}, {tie.x + 52, tie.y - 90}}});
    bow(cr, tie, 14, s.accent, -0.5);
    shine(cr, 62, 66);
}

void spaceBuns(cairo_t* cr, const Style& s) {
    const Path c = base(cr, s, kStraight, blunt(838));
    strands(cr, c, lighter(s.hair, 0.25),
            {{{314, 884}, {304, 842}}, {{336, 888}, {336, 842}}, {{359, 884}, {369, 842}}});
    for (double side : {-1.0, 1.0}) {
        const Point at{kFaceX + side * 56, 914};
        piece(cr, circle(at, 28), s.hair, [&] {
            setColour(cr, lighter(s.hair, 0.25), 0.9);
            cairo_set_line_width(cr, 1.8);
            cairo_new_path(cr);
            for (double a = 0; a < 4 * kPi; a += 0.2) {
                const double r = 4 + a * 1.6;
                cairo_line_to(cr, at.x + r * std::cos(side * a), at.y + r * std::sin(side * a));
            }
            cairo_stroke(cr);
        });
        piece(cr, ellipse({at.x - side * 6, at.y - 24}, 17, 5.5, side * 0.45), s.accent, 1.4);
    }
}

void braids(cairo_t* cr, const Style& s) {
    const Path c = base(cr, s, kStraight, swept(834, 838));
    strands(cr, c, s.shade, {{{300, 842}, {336, 878}, {382, 872}}, {{298, 832}, {330, 864}}});
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 12; ++i) {
            const Point p{kFaceX + side * (84 - i * 1.2) + (i % 2 ? 3.5 : -3.5), 800 - i * 16.0};
            piece(cr, ellipse(p, 12, 11, side * (i % 2 ? 0.5 : -0.5)), s.hair, 1.8);
        }
        bow(cr, {kFaceX + side * 70, 616}, 12, s.accent);
    }
    shine(cr, 62, 66);
}

// Rainbow curls in the makeup table's bands, crown to ends, with its star pinned at the side.
void rainbowCurls(cairo_t* cr, const Style& s) {
    using assetgen::makeup::kRainbowBands;
    const auto rainbow = [&](double top, double bottom) {
        return [=] {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
            const double last = static_cast<double>(std::size(kRainbowBands) - 1);
            for (size_t i = 0; i < std::size(kRainbowBands); ++i)
                addStop(g, static_cast<double>(i) / last, kRainbowBands[i]);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
        };
    };
    base(cr, s, {3, 7, 18}, scallops(840, 5), rainbow(900, 620));
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 9; ++i) {
            const Point p{kFaceX + side * (84 + (i % 2) * 7), 800 - i * 22.0};
            piece(cr, puff(p, 17, 11), s.hair, rainbow(900, 600), 1.8);
            cairo_new_path(cr);
            cairo_arc(cr, p.x, p.y, 7, 0.5, 4.2);
            setColour(cr, darker(s.shade, 0.2), 0.7);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    }
    // The star on her left side, where the makeup table pins it.
    const Point pin{kFaceX + 52, 872};
    setColour(cr, darker(s.accent, 0.35));
    star(cr, pin, 9.5);
    setColour(cr, s.accent);
    star(cr, pin, 8);
}

}  // namespace

// Variant k follows the makeup table's hair choice k, in its colours, except variant 1: there
// the makeup table shows dolly's own hair, here it means "her own", whoever she is, so the
// layer only trims the hair her body image already carries. Variants 2 to 9 each cover all
// three girls' own hair completely.
void drawHair(cairo_t* cr, int variant) {
    using Draw = void (*)(cairo_t*, const Style&);
    constexpr Draw kCuts[kFaceVariants] = {ownHairTrim, pigtails,  curlyPuffs,
                                           bob,         longWaves, sidePonytail,
                                           spaceBuns,   braids,    rainbowCurls};
    const auto& look = assetgen::makeup::kHairs[variant - 1];
    const Style style{look.hair, variant == 3 ? lighter(look.hair, 0.25) : look.shade, look.accent};
    kCuts[variant - 1](cr, style);
}

}  // namespace dressup
