// Hairstyles and earrings of the wardrobe (the face layers that sit above the clothes).
#include <cmath>
#include <functional>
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
// ellipse, lower sides, a hairline no higher than y 835) and its mass, behind her head, fills
// the outline of the three girls' own hair grown by `grow`, with a ripple for curls and waves.
constexpr double kStyleRx = 54, kStyleRy = 60, kStyleSideY = 772;

struct Mass {
    double grow = 2, ripple = 0, period = 1;
};

// The base of every style: its mass behind the head and its cap over it, in one piece (the
// cap's outline stays only where it meets her face). `colour` paints over the plain hair
// colour (a gradient); `falls` draws locks that come out from under the mass; returns the
// cap, for its strands.
Path base(cairo_t* cr, const Style& s, Mass m, const Edge& hairline,
          const std::function<void()>& colour = nullptr,
          const std::function<void()>& falls = nullptr) {
    const Path shape = grown(ownHairReach(), m.grow, m.ripple, m.period);
    const auto paint = [&] {
        if (colour) colour();
        for (double side : {-1.0, 1.0})
            line(cr,
                 {{kFaceX + side * 56, 800}, {kFaceX + side * 60, 760}, {kFaceX + side * 52, 722}},
                 s.shade, 1.6, 0.6);
    };
    behind(cr, [&] { piece(cr, shape, s.hair, paint); });
    if (falls) falls();
    const Path c = cap(kStyleRx, kStyleRy, kStyleSideY, hairline);
    piece(cr, c, s.hair, colour);
    behind(cr, [&] { piece(cr, shape, s.hair, paint, 0); });
    return c;
}

// Variant 1: her own hair, which her body image carries, with a shine on the crown and a
// little blue bow clipped on the right.
void ownHairTrim(cairo_t* cr, const Style&) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, kFaceX, 806);
    cairo_scale(cr, 40, 46);
    cairo_arc(cr, 0, 0, 1, kPi * 100 / 180, kPi * 124 / 180);
    cairo_restore(cr);
    setColour(cr, rgb(0xFFFFFF), 0.55);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    bow(cr, kOwnHairClip, 6.5, rgb(0x8FD3FF), -0.2);
}

void bobbles(cairo_t* cr, Point tie, Rgb colour) {
    piece(cr, circle({tie.x - 3.5, tie.y + 1}, 4.2), colour, 1.4);
    piece(cr, circle({tie.x + 3.5, tie.y - 1}, 4.2), colour, 1.4);
}

void pigtails(cairo_t* cr, const Style& s) {
    const Path c = base(cr, s, {}, blunt(833));
    strands(cr, c, s.shade, {{{326, 866}, {316, 838}}, {{348, 866}, {356, 838}}});
    for (double side : {-1.0, 1.0}) {
        const Point tie{kFaceX + side * 54, 858};
        const Path tail = smooth({tie,
                                  {tie.x + side * 22, tie.y + 6},
                                  {tie.x + side * 36, tie.y - 30},
                                  {tie.x + side * 32, tie.y - 84},
                                  {tie.x + side * 18, tie.y - 114},
                                  {tie.x + side * 12, tie.y - 74},
                                  {tie.x + side * 4, tie.y - 30}});
        piece(cr, tail, s.hair);
        strands(cr, tail, s.shade,
                {{{tie.x + side * 18, tie.y - 8},
                  {tie.x + side * 25, tie.y - 60},
                  {tie.x + side * 18, tie.y - 100}}});
    }
    for (double side : {-1.0, 1.0}) bobbles(cr, {kFaceX + side * 54, 858}, s.accent);
}

void curlyPuffs(cairo_t* cr, const Style& s) {
    base(cr, s, {1, 5, 14}, scallops(835, 4));
    const auto curls = [&](Point at, double r) {
        setColour(cr, s.shade, 0.8);
        cairo_set_line_width(cr, 1.4);
        for (int i = 0; i < 5; ++i) {
            const double a = i * 1.3;
            cairo_new_path(cr);
            cairo_arc(cr, at.x + r * 0.5 * std::cos(a), at.y + r * 0.5 * std::sin(a), 3.2, 0.3,
                      2.6);
            cairo_stroke(cr);
        }
    };
    for (double side : {-1.0, 1.0}) {
        const Point low{kFaceX + side * 62, 780}, high{kFaceX + side * 40, 876};
        piece(cr, puff(low, 18, 8), s.hair, [&] { curls(low, 18); });
        piece(cr, puff(high, 27, 10), s.hair, [&] { curls(high, 27); });
    }
    setColour(cr, s.shade, 0.8);
    cairo_set_line_width(cr, 1.4);
    for (int i = 0; i < 10; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, kFaceX - 40 + i * 9, 852 - (i % 2) * 4, 3, 0.3, 2.6);
        cairo_stroke(cr);
    }
    for (double side : {-1.0, 1.0}) bobbles(cr, {kFaceX + side * 30, 856}, s.accent);
}

void bob(cairo_t* cr, const Style& s) {
    const Path c = base(cr, s, {3}, blunt(832));
    strands(cr, c, s.shade,
            {{{336, 866}, {336, 840}}, {{312, 862}, {304, 840}}, {{361, 862}, {369, 840}}});
    // A headband.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kFaceX, 806);
    cairo_scale(cr, kStyleRx - 4, kStyleRy - 4);
    cairo_arc(cr, 0, 0, 1, 0.62, kPi - 0.62);
    cairo_restore(cr);
    setColour(cr, outlineFor(s.accent));
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    setColour(cr, s.accent);
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
}

void longWaves(cairo_t* cr, const Style& s) {
    const auto falls = [&] {
        for (double side : {-1.0, 1.0}) {
            const Path fall = curtain(side, 630, 30, 5);
            piece(cr, fall, s.hair);
            strands(cr, fall, s.shade,
                    {{{kFaceX + side * 56, 800},
                      {kFaceX + side * 62, 740},
                      {kFaceX + side * 54, 690},
                      {kFaceX + side * 60, 640}}});
        }
    };
    const Path c = base(cr, s, {1.5, 3, 22}, swept(818, 831), nullptr, falls);
    strands(cr, c, s.shade, {{{300, 830}, {330, 854}, {372, 852}}, {{304, 820}, {326, 844}}});
    flower(cr, {kFaceX + 38, 842}, 7, s.accent, rgb(0xFFC93C));
}

void sidePonytail(cairo_t* cr, const Style& s) {
    const Path c = base(cr, s, {}, swept(822, 830));
    strands(cr, c, s.shade, {{{300, 832}, {336, 860}, {380, 858}}, {{302, 820}, {330, 848}}});
    const Path tail = smooth({{378, 864},
                              {410, 874},
                              {434, 850},
                              {444, 796},
                              {436, 738},
                              {420, 700},
                              {414, 742},
                              {412, 800},
                              {398, 846}});
    piece(cr, tail, s.hair);
    strands(cr, tail, s.shade, {{{406, 864}, {428, 818}, {428, 750}}, {{420, 856}, {436, 800}}});
    bow(cr, {392, 862}, 11, s.accent, -0.5);
}

void spaceBuns(cairo_t* cr, const Style& s) {
    const Path c = base(cr, s, {}, blunt(833));
    strands(cr, c, lighter(s.hair, 0.25),
            {{{320, 862}, {310, 838}}, {{336, 866}, {336, 838}}, {{353, 862}, {363, 838}}});
    for (double side : {-1.0, 1.0}) {
        const Point at{kFaceX + side * 37, 884};
        piece(cr, circle(at, 22), s.hair, [&] {
            setColour(cr, lighter(s.hair, 0.25), 0.9);
            cairo_set_line_width(cr, 1.6);
            cairo_new_path(cr);
            for (double a = 0; a < 4 * kPi; a += 0.2) {
                const double r = 3 + a * 1.3;
                cairo_line_to(cr, at.x + r * std::cos(side * a), at.y + r * std::sin(side * a));
            }
            cairo_stroke(cr);
        });
        piece(cr, ellipse({at.x - side * 4, at.y - 19}, 14, 4.5, side * 0.45), s.accent, 1.4);
    }
}

void braids(cairo_t* cr, const Style& s) {
    const Path c = base(cr, s, {}, swept(826, 830));
    strands(cr, c, s.shade, {{{312, 832}, {340, 858}, {376, 852}}, {{306, 822}, {332, 846}}});
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 10; ++i) {
            const Point p{kFaceX + side * (60 - i * 0.6) + (i % 2 ? 3 : -3), 792 - i * 15.0};
            piece(cr, ellipse(p, 10, 9.5, side * (i % 2 ? 0.5 : -0.5)), s.hair, 1.8);
        }
        bow(cr, {kFaceX + side * 57, 640}, 9, s.accent);
    }
}

// Pastel rainbow curls: pink at the crown fading through lilac to blue at the ends.
void rainbowCurls(cairo_t* cr, const Style& s) {
    const auto rainbow = [&](double top, double bottom) {
        return [=] {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
            addStop(g, 0, s.hair);
            addStop(g, 0.55, mix(s.hair, s.shade, 0.5));
            addStop(g, 1, s.shade);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
        };
    };
    base(cr, s, {2, 6, 16}, scallops(835, 5), rainbow(880, 690));
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 7; ++i) {
            const Point p{kFaceX + side * (62 + (i % 2) * 6), 800 - i * 24.0};
            piece(cr, puff(p, 15, 11), s.hair, rainbow(880, 650), 1.8);
            cairo_new_path(cr);
            cairo_arc(cr, p.x, p.y, 6, 0.5, 4.2);
            setColour(cr, darker(s.shade, 0.2), 0.7);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    }
    // Tiara.
    piece(
        cr,
        polygon(
            {{310, 856}, {316, 876}, {324, 864}, {336.5, 886}, {349, 864}, {357, 876}, {363, 856}}),
        rgb(0xF5C542), 1.6);
    setColour(cr, s.accent);
    circle({336.5, 870}, 3.4)(cr);
    cairo_fill(cr);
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

void drawEarrings(cairo_t* cr, int variant) {
    const Rgb gold = rgb(0xF5C542), silver = rgb(0xD5DAE3);
    // The makeup table's earring k (hoop, pearl, heart, star, cherry, daisy, rainbow drop,
    // moon, butterfly crystal) drawn by the case of the same look below.
    constexpr int kDrawn[kFaceVariants] = {2, 1, 3, 4, 6, 7, 5, 9, 8};
    const auto& look = assetgen::makeup::kEarrings[variant - 1];
    for (Point lobe : {kLobeL, kLobeR}) {
        const Point c{lobe.x, lobe.y - 1};
        switch (kDrawn[variant - 1]) {
            case 1:
                piece(cr, circle(c, 3.6), rgb(0xFFF7F0), 1.0);
                break;
            case 2: {
                cairo_new_path(cr);
                cairo_arc(cr, c.x, c.y - 8, 8, 0, 2 * kPi);
                setColour(cr, darker(gold, 0.2));
                cairo_set_line_width(cr, 3.4);
                cairo_stroke_preserve(cr);
                setColour(cr, gold);
                cairo_set_line_width(cr, 2.2);
                cairo_stroke(cr);
                piece(cr, circle(c, 2.6), gold, 0.8);
                break;
            }
            case 3:
                line(cr, {c, {c.x, c.y - 8}}, gold, 1.2);
                piece(cr, circle(c, 2.4), gold, 0.8);
                setColour(cr, outlineFor(look.main));
                heart(cr, {c.x, c.y - 12}, 6.2);
                setColour(cr, look.main);
                heart(cr, {c.x, c.y - 12}, 5);
                break;
            case 4:
                setColour(cr, darker(look.main, 0.25));
                star(cr, c, 6.4);
                setColour(cr, look.main);
                star(cr, c, 5.2);
                break;
            case 5:
                piece(cr, circle(c, 2.6), silver, 0.8);
                piece(cr,
                      smooth({{c.x, c.y - 3},
                              {c.x + 4.5, c.y - 11},
                              {c.x, c.y - 16},
                              {c.x - 4.5, c.y - 11}}),
                      look.main, 1.0);
                break;
            case 6:
                line(cr, {c, {c.x - 4, c.y - 10}}, rgb(0x3E9B4F), 1.4);
                line(cr, {c, {c.x + 4, c.y - 9}}, rgb(0x3E9B4F), 1.4);
                piece(cr, circle({c.x - 4, c.y - 13}, 4), rgb(0xE02E3C), 0.9);
                piece(cr, circle({c.x + 4, c.y - 12}, 4), rgb(0xE02E3C), 0.9);
                piece(cr, circle(c, 2.4), rgb(0x3E9B4F), 0.6);
                break;
            case 7:
                flower(cr, c, 7, look.main, look.accent);
                break;
            case 8:
                line(cr, {c, {c.x, c.y - 14}}, silver, 1.2);
                piece(cr, circle(c, 2.4), silver, 0.8);
                piece(cr,
                      polygon({{c.x, c.y - 12},
                               {c.x + 5, c.y - 18},
                               {c.x, c.y - 26},
                               {c.x - 5, c.y - 18}}),
                      look.main, 1.0);
                break;
            default: {
                piece(cr, circle(c, 2.6), silver, 0.8);
                cairo_save(cr);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                setColour(cr, darker(look.main, 0.25));
                circle({c.x, c.y - 11}, 7.2)(cr);
                circle({c.x + 3.6, c.y - 9}, 6.4)(cr);
                cairo_fill(cr);
                setColour(cr, look.main);
                circle({c.x, c.y - 11}, 6.2)(cr);
                circle({c.x + 3.2, c.y - 9.2}, 5.6)(cr);
                cairo_fill(cr);
                cairo_restore(cr);
                break;
            }
        }
    }
}

}  // namespace dressup
