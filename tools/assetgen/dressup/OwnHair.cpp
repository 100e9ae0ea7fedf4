/*
 * Paints a girl's hair in two passes, one before her face and one after it, each chosen by her
 * style. Both passes place their shapes in figure coordinates with y pointing up, and mirror left
 * and right by a side of -1 or 1 about kFaceX. Within a pass the order of painting matters, since
 * later pieces cover the ends of earlier ones. The outline returned at the end is a separate list
 * of points, not computed from the drawings, so a change to any hair shape has to be checked
 * against it.
 */
#include "dressup/OwnHair.h"

#include <cmath>
#include <numbers>

#include "dressup/HairKit.h"

namespace dressup {

using assetgen::Girl;
using assetgen::HairStyle;

namespace {

constexpr double kPi = std::numbers::pi;

// The cap every girl's own hair shares: round over the head, down to the temples.
constexpr double kCapRx = 68, kCapRy = 70, kCapSideY = 800;

// dolly: long straight golden hair falling down her back to her chest, a blunt fringe, two
// locks framing her face, and a pink headband with a heart.
Path dollyFall() {
    // The last point is 30 from the middle, so the lower edge crosses from one side to the other
    // there, slightly higher than the tips at 622.
    return smooth(mirrored({{0, 894},
                            {44, 887},
                            {68, 864},
                            {77, 828},
                            {79, 780},
                            {78, 730},
                            {76, 682},
                            {68, 646},
                            {56, 628},
                            {42, 622},
                            {30, 628}}));
}

void dollyBehind(cairo_t* cr, const Girl& g) {
    const Path fall = dollyFall();
    piece(cr, fall, g.hair);
    strands(cr, fall, g.hairShade,
            {{{kFaceX - 70, 800}, {kFaceX - 70, 700}, {kFaceX - 64, 636}},
             {{kFaceX + 70, 800}, {kFaceX + 70, 700}, {kFaceX + 64, 636}}});
}

void dollyFront(cairo_t* cr, const Girl& g) {
    for (double side : {-1.0, 1.0}) {
        const Path lock = curtain(side, 730, 22, 1.5);
        piece(cr, lock, g.hair);
        strands(
            cr, lock, g.hairShade,
            {{{kFaceX + side * 60, 820}, {kFaceX + side * 58, 780}, {kFaceX + side * 56, 742}}});
    }
    // Painted after the locks so that the cap covers their upper ends; the headband then goes over
    // the cap.
    const Path c = cap(kCapRx, kCapRy, kCapSideY, blunt(847));
    piece(cr, c, g.hair);
    strands(cr, c, g.hairShade,
            {{{314, 878}, {306, 846}}, {{338, 884}, {337, 846}}, {{362, 878}, {370, 846}}});
    // Headband over the crown, with a heart on her right.
    const Rgb band = g.hairTrim;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kHeadCentre.x, kHeadCentre.y + 2);
    // The scale turns the unit arc into an ellipse of 61 by 64. It is undone before the stroke
    // because cairo shapes the pen by the current matrix, while the path itself survives the
    // restore. The angles run from 36 to 144 degrees, which is over the crown as y points up.
    cairo_scale(cr, kCapRx - 7, kCapRy - 6);
    cairo_arc(cr, 0, 0, 1, kPi * 0.2, kPi * 0.8);
    cairo_restore(cr);
    setColour(cr, outlineFor(band));
    cairo_set_line_width(cr, 9);
    // The path is kept for a second, narrower stroke: 6 over 9 leaves an outline of 1.5 on each
    // edge.
    cairo_stroke_preserve(cr);
    setColour(cr, band);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    setColour(cr, outlineFor(band));
    heart(cr, {kFaceX - 44, 874}, 12);
    setColour(cr, band);
    heart(cr, {kFaceX - 44, 874}, 10);
}

// pinky: two long pigtails tied high at the sides of her head with star bobbles, falling to
// her chest, and a swept fringe.
Path pigtail(double side) {
    std::vector<Point> pts;
    // Runs from the tie down the outer side to the tip at 655 and back up the inner side.
    for (Point p : {Point{56, 872}, Point{74, 880}, Point{90, 860}, Point{94, 818}, Point{92, 770},
                    Point{87, 716}, Point{80, 674}, Point{69, 655}, Point{64, 678}, Point{62, 730},
                    Point{62, 790}, Point{58, 840}})
        pts.push_back({kFaceX + side * p.x, p.y});
    return smooth(pts);
}

void pinkyBehind(cairo_t* cr, const Girl& g) {
    piece(cr, ellipse({kFaceX, kHeadCentre.y + 4}, kCapRx + 2, kCapRy + 2), g.hair);
    for (double side : {-1.0, 1.0}) {
        const Path tail = pigtail(side);
        piece(cr, tail, g.hair);
        strands(cr, tail, g.hairShade,
                {{{kFaceX + side * 76, 866}, {kFaceX + side * 80, 790}, {kFaceX + side * 74, 680}},
                 {{kFaceX + side * 86, 840}, {kFaceX + side * 84, 740}}});
    }
}

void pinkyFront(cairo_t* cr, const Girl& g) {
    const Path c = cap(kCapRx, kCapRy, kCapSideY + 4, swept(848, 854));
    piece(cr, c, g.hair);
    strands(cr, c, g.hairShade, {{{322, 880}, {312, 850}}, {{352, 882}, {358, 852}}});
    const Rgb star = g.hairTrim;
    for (double side : {-1.0, 1.0}) {
        const Point tie{kFaceX + side * 60, 868};
        setColour(cr, outlineFor(star));
        // The local colour hides the function of the same name, hence the qualifier.
        dressup::star(cr, tie, 10.5);
        setColour(cr, star);
        dressup::star(cr, tie, 8.5);
    }
}

// sweety: a big round cloud of dark curls with two puffs on top, a pink flower clip.
Rgb curlsOf(const Girl& g) {
    return lighter(g.hair, 0.22);
}

void curls(cairo_t* cr, Rgb colour, Point at, double r, int count) {
    setColour(cr, colour, 0.9);
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < count; ++i) {
        // A fixed scatter, the same on every run. The angle advances by 2.4 radians, about the
        // golden angle, and the distance steps between 0.3 and 0.84 of r: for i = 1 it is 0.3 +
        // 0.6 * 0.7 = 0.72.
        const double a = i * 2.4, d = r * (0.3 + 0.6 * ((i * 7) % 10) / 10.0);
        cairo_new_path(cr);
        cairo_arc(cr, at.x + d * std::cos(a), at.y + d * std::sin(a), 3.6, 0.3, 2.6);
        cairo_stroke(cr);
    }
}

void sweetyBehind(cairo_t* cr, const Girl& g) {
    const Rgb light = curlsOf(g);
    for (double side : {-1.0, 1.0}) {
        const Point at{kFaceX + side * 54, 886};
        piece(cr, puff(at, 33, 10), g.hair, [&] { curls(cr, light, at, 33, 9); });
    }
    const Point cloud{kFaceX, 820};
    // Covers the lower part of the puffs: leaving out the bumps, the cloud reaches about y 893 at
    // their centres, and they rise to 919.
    piece(cr, puff(cloud, 91, 19), g.hair, [&] { curls(cr, light, cloud, 91, 44); });
}

void sweetyFront(cairo_t* cr, const Girl& g) {
    const Rgb light = curlsOf(g);
    piece(cr, cap(kCapRx, kCapRy, kCapSideY + 4, scallops(850, 4)), g.hair);
    setColour(cr, light, 0.9);
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 11; ++i) {
        cairo_new_path(cr);
        // Eleven curls from -48 to 48 about the middle. Odd ones sit 6 higher, and the row rises
        // by up to 4 toward the temples: i = 0 lands at 862, i = 6 at 858.8.
        cairo_arc(cr, kFaceX - 48 + i * 9.6, 858 + (i % 2) * 6 + std::abs(i - 5) * 0.8, 3.4, 0.3,
                  2.6);
        cairo_stroke(cr);
    }
    flower(cr, {kFaceX + 46, 872}, 9, g.hairTrim, rgb(0xFFE066));
}

}  // namespace

void drawOwnHairBehind(cairo_t* cr, const Girl& g) {
    if (g.style == HairStyle::LongStraightBangs) dollyBehind(cr, g);
    if (g.style == HairStyle::TwinPigtails) pinkyBehind(cr, g);
    if (g.style == HairStyle::CurlyPuffs) sweetyBehind(cr, g);
}

void drawOwnHairFront(cairo_t* cr, const Girl& g) {
    switch (g.style) {
        case HairStyle::LongStraightBangs:
            dollyFront(cr, g);
            break;
        case HairStyle::TwinPigtails:
            pinkyFront(cr, g);
            break;
        case HairStyle::CurlyPuffs:
            sweetyFront(cr, g);
            break;
    }
}

// Has to enclose the widest hair at each height: the pigtails reach 94 at y 818 and the outline 99
// at y 822.
std::vector<Point> ownHairReach() {
    // Over sweety's puffs and curls, out round pinky's pigtails, then in along dolly's fall.
    return mirrored({{0, 930},
                     {40, 928},
                     {64, 922},
                     {82, 908},
                     {93, 884},
                     {98, 850},
                     {99, 822},
                     {97, 776},
                     {93, 726},
                     {86, 682},
                     {76, 652},
                     {60, 628},
                     {42, 614},
                     {24, 616}});
}

}  // namespace dressup
