#include "dressup/OwnHair.h"

#include <cmath>
#include <numbers>

#include "dressup/HairKit.h"

namespace dressup {

using assetgen::Girl;
using assetgen::HairStyle;

namespace {

// dolly: long straight hair falling down her back (her shoulders hide its ends), a blunt
// fringe.
Path dollyFall() {
    return smooth(mirrored(
        {{0, 852}, {40, 846}, {52, 822}, {54, 780}, {53, 745}, {47, 722}, {36, 712}, {16, 708}}));
}

void dollyBehind(cairo_t* cr, const Girl& g) {
    const Path fall = dollyFall();
    piece(cr, fall, g.hair);
    strands(cr, fall, g.hairShade,
            {{{kFaceX - 47, 800}, {kFaceX - 46, 722}}, {{kFaceX + 47, 800}, {kFaceX + 46, 722}}});
}

void dollyFront(cairo_t* cr, const Girl& g) {
    const Path c = cap(50, 56, 792, blunt(840));
    piece(cr, c, g.hair);
    strands(cr, c, g.hairShade,
            {{{318, 860}, {308, 842}}, {{338, 864}, {337, 842}}, {{358, 860}, {366, 842}}});
}

// pinky: two pigtails tied high at the sides of her head, hanging past her cheeks.
Path pigtail(double side) {
    std::vector<Point> pts;
    for (Point p : {Point{44, 846}, Point{54, 851}, Point{62, 836}, Point{63, 805}, Point{59, 775},
                    Point{53, 754}, Point{48, 770}, Point{46, 800}, Point{42, 828}})
        pts.push_back({kFaceX + side * p.x, p.y});
    return smooth(pts);
}

void pinkyBehind(cairo_t* cr, const Girl& g) {
    for (double side : {-1.0, 1.0}) {
        const Path tail = pigtail(side);
        piece(cr, tail, g.hair);
        strands(
            cr, tail, g.hairShade,
            {{{kFaceX + side * 54, 846}, {kFaceX + side * 59, 812}, {kFaceX + side * 56, 770}}});
    }
}

void pinkyFront(cairo_t* cr, const Girl& g) {
    const Path c = cap(48, 54, 798, swept(840, 845));
    piece(cr, c, g.hair);
    strands(cr, c, g.hairShade, {{{326, 860}, {318, 842}}, {{352, 860}, {356, 844}}});
    // Star bobbles on the ties.
    const Rgb star = rgb(0xFFD84A);
    for (double side : {-1.0, 1.0}) {
        const Point tie{kFaceX + side * 44, 846};
        setColour(cr, outlineFor(star));
        dressup::star(cr, tie, 7.4);
        setColour(cr, star);
        dressup::star(cr, tie, 5.8);
    }
}

// sweety: two round curly puffs on top of her head, curls along the hairline, a pink flower.
Rgb curlsOf(const Girl& g) {
    return lighter(g.hair, 0.22);
}

void sweetyBehind(cairo_t* cr, const Girl& g) {
    const Rgb curls = curlsOf(g);
    for (double side : {-1.0, 1.0}) {
        const Point at{kFaceX + side * 33, 852};
        piece(cr, puff(at, 18, 9), g.hair, [&] {
            setColour(cr, curls, 0.9);
            cairo_set_line_width(cr, 1.4);
            for (Point c : {Point{-7, 5}, Point{6, 8}, Point{-1, -4}, Point{9, -5}}) {
                cairo_new_path(cr);
                cairo_arc(cr, at.x + side * c.x, at.y + c.y, 3.2, 0.3, 2.6);
                cairo_stroke(cr);
            }
        });
    }
}

void sweetyFront(cairo_t* cr, const Girl& g) {
    const Rgb curls = curlsOf(g);
    piece(cr, cap(48, 54, 798, scallops(843, 4)), g.hair);
    setColour(cr, curls, 0.9);
    cairo_set_line_width(cr, 1.4);
    for (int i = 0; i < 9; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, kFaceX - 36 + i * 9, 853 - (i % 2) * 4, 3, 0.3, 2.6);
        cairo_stroke(cr);
    }
    flower(cr, {kFaceX + 42, 852}, 6, rgb(0xFF8FB8), rgb(0xFFE066));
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

std::vector<Point> ownHairReach() {
    // A dome over the puffs, the ties and the tops of the pigtails, then in along dolly's fall
    // to her shoulders.
    std::vector<Point> right;
    for (int degrees = 90; degrees > 0; degrees -= 15) {
        const double a = degrees * std::numbers::pi / 180;
        right.push_back({72 * std::cos(a), 806 + 80 * std::sin(a)});
    }
    for (Point p : {Point{72, 806}, Point{70, 785}, Point{64, 762}, Point{59, 745}, Point{53, 725},
                    Point{41, 713}, Point{20, 707}})
        right.push_back(p);
    return mirrored(right);
}

}  // namespace dressup
