// Hairstyles and earrings of the wardrobe (the face layers that sit above the clothes).
#include <cmath>
#include <functional>
#include <numbers>

#include "dressup/Body.h"
#include "dressup/Face.h"
#include "dressup/Paint.h"
#include "makeup/Looks.h"

namespace dressup {

namespace {

constexpr double kPi = std::numbers::pi;

double smoothstep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The front of the hair: the cap over the head, bounded below by the fringe edge.
using Edge = std::function<double(double dx)>;  // hairline height at dx from the face centre

Path cap(double rx, double ry, double sideY, const Edge& fringe) {
    const Point c{kFaceX, 806};
    const double s = std::clamp((sideY - c.y) / ry, -1.0, 1.0);
    const double a = std::asin(s);  // angle of the side ends
    std::vector<Point> edge;
    const double half = rx * std::cos(a);
    for (double dx = half; dx >= -half; dx -= 2) {
        const double side = smoothstep(half - 16, half, std::abs(dx));
        edge.push_back({kFaceX + dx, fringe(dx) * (1 - side) + sideY * side});
    }
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, rx, ry);
        cairo_arc_negative(cr, 0, 0, 1, kPi - a, a);  // over the top, left to right
        cairo_restore(cr);
        for (const Point& p : edge) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    };
}

Edge blunt(double y) {
    return [y](double dx) { return y + 3 * (dx / 40) * (dx / 40); };
}
Edge swept(double low, double high) {
    return [=](double dx) {
        return low + (high - low) * smoothstep(-40, 40, dx) - 4 * std::sin(dx / 14);
    };
}
Edge centrePart(double top, double side) {
    return [=](double dx) { return top - (top - side) * std::min(1.0, std::abs(dx) / 40); };
}
Edge scallops(double y, double depth) {
    return [=](double dx) { return y - depth * std::abs(std::sin(dx / 7)); };
}

// Hair that lies behind the head: everything in front of it (face, neck, body, arms) is cut
// away, so that it shows only around them.
void behind(cairo_t* cr, const std::function<void()>& draw) {
    cairo_push_group(cr);
    draw();
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    ellipse(kHeadCentre, kHeadRx, kHeadRy)(cr);
    roundRect(kFaceX - kNeckHalf, kNeckBase - 6, 2 * kNeckHalf, kNeckTop - kNeckBase + 8, 6)(cr);
    torso(726, 470)(cr);
    limb(kArmL)(cr);
    limb(kArmR)(cr);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    // Painting a group is unbounded: keep it to the region around the head.
    cairo_rectangle(cr, kFaceX - 120, 560, 240, 360);
    cairo_fill(cr);
}

void strands(cairo_t* cr, const Path& shape, Rgb shade, std::vector<std::vector<Point>> lines) {
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    for (auto& l : lines) line(cr, l, shade, 1.6, 0.7);
    cairo_restore(cr);
}

void bow(cairo_t* cr, Point c, double r, Rgb colour, double angle = 0) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    const Path wings[] = {polygon({{0, 0}, {-r, r * 0.7}, {-r * 1.1, -r * 0.6}}),
                          polygon({{0, 0}, {r, r * 0.7}, {r * 1.1, -r * 0.6}})};
    piece(cr, wings, colour, 1.6);
    piece(cr, circle({0, 0}, r * 0.32), darker(colour, 0.1), 1.2);
    cairo_restore(cr);
}

// A long fall of hair in front of one shoulder, from the temple down to `bottom`.
Path curtain(double side, double bottom, double width, double wave) {
    // The inner edge hugs the cheek, then falls straight over the shoulder.
    std::vector<Point> pts;
    auto inner = [&](double y) {
        const double cheek = y > 752 ? 40 - 10 * std::pow((812 - std::min(y, 812.0)) / 60, 2) : 30;
        return kFaceX + side * (cheek + wave * std::sin((830 - y) / 18));
    };
    for (double y = 830; y >= bottom; y -= 8) pts.push_back({inner(y) + side * width, y});
    for (double y = bottom; y <= 830; y += 8) pts.push_back({inner(y), y});
    return smooth(pts);
}

struct Style {
    Rgb hair, shade;
};

void dollyLong(cairo_t* cr, Style s) {
    behind(cr, [&] { piece(cr, roundRect(kFaceX - 60, 690, 120, 170, 50), s.hair); });
    const Path c = cap(50, 56, 790, blunt(834));
    piece(cr, curtain(-1, 640, 26, 0), s.hair);
    piece(cr, curtain(1, 640, 26, 0), s.hair);
    piece(cr, c, s.hair);
    strands(cr, c, s.shade,
            {{{318, 858}, {306, 836}}, {{340, 862}, {338, 836}}, {{360, 858}, {368, 836}}});
    line(cr, {{286, 760}, {288, 680}}, s.shade, 1.5, 0.6);
    line(cr, {{387, 760}, {385, 680}}, s.shade, 1.5, 0.6);
}

void pinkyPigtails(cairo_t* cr, Style s) {
    for (double side : {-1.0, 1.0}) {
        const Point tie{kFaceX + side * 47, 842};
        piece(cr,
              smooth({tie,
                      {tie.x + side * 22, tie.y + 6},
                      {tie.x + side * 34, tie.y - 30},
                      {tie.x + side * 30, tie.y - 80},
                      {tie.x + side * 16, tie.y - 104},
                      {tie.x + side * 12, tie.y - 70},
                      {tie.x + side * 4, tie.y - 30}}),
              s.hair);
        line(cr,
             {{tie.x + side * 18, tie.y - 10},
              {tie.x + side * 24, tie.y - 60},
              {tie.x + side * 18, tie.y - 92}},
             s.shade, 1.5, 0.7);
    }
    const Path c = cap(48, 54, 800, swept(834, 842));
    piece(cr, c, s.hair);
    strands(cr, c, s.shade, {{{326, 860}, {318, 838}}, {{352, 860}, {356, 840}}});
    bow(cr, {kFaceX - 47, 842}, 9, rgb(0xFFFFFF), 0.3);
    bow(cr, {kFaceX + 47, 842}, 9, rgb(0xFFFFFF), -0.3);
}

Path puff(Point c, double r, int bumps) {
    std::vector<Point> pts;
    for (int i = 0; i < bumps * 2; ++i) {
        const double a = i * kPi / bumps;
        const double rr = r * (i % 2 == 0 ? 1.0 : 0.9);
        pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    return smooth(pts);
}

void sweetyPuffs(cairo_t* cr, Style s) {
    piece(cr, puff({kFaceX - 36, 866}, 28, 9), s.hair);
    piece(cr, puff({kFaceX + 36, 866}, 28, 9), s.hair);
    piece(cr, cap(48, 54, 800, scallops(836, 4)), s.hair);
    for (double side : {-1.0, 1.0}) {
        const Point p{kFaceX + side * 30, 848};
        piece(cr, ellipse(p, 9, 4, side * 0.6), rgb(0xF9D65C), 1.4);
    }
    setColour(cr, s.shade, 0.8);
    cairo_set_line_width(cr, 1.4);
    for (int i = 0; i < 10; ++i) {
        const double x = kFaceX - 40 + i * 9;
        cairo_new_path(cr);
        cairo_arc(cr, x, 850 - (i % 2) * 4, 3, 0.3, 2.6);
        cairo_stroke(cr);
    }
}

void auburnWaves(cairo_t* cr, Style s) {
    behind(cr, [&] { piece(cr, roundRect(kFaceX - 62, 680, 124, 180, 50), s.hair); });
    piece(cr, curtain(1, 620, 30, 5), s.hair);
    piece(cr, curtain(-1, 700, 24, 4), s.hair);
    const Path c = cap(50, 56, 790, swept(818, 846));
    piece(cr, c, s.hair);
    strands(cr, c, s.shade, {{{300, 830}, {330, 852}, {372, 850}}, {{304, 820}, {326, 842}}});
    line(cr, {{392, 760}, {398, 720}, {392, 680}, {398, 640}}, s.shade, 1.6, 0.7);
}

void brownBob(cairo_t* cr, Style s) {
    const Path c = cap(52, 58, 764, blunt(836));
    piece(cr, c, s.hair);
    strands(cr, c, s.shade,
            {{{300, 800}, {298, 770}}, {{373, 800}, {375, 770}}, {{336, 862}, {336, 840}}});
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kFaceX, 806);
    cairo_scale(cr, 50, 56);
    cairo_arc(cr, 0, 0, 1, 0.62, kPi - 0.62);
    cairo_restore(cr);
    setColour(cr, outlineFor(rgb(0xE84A5F)));
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    setColour(cr, rgb(0xE84A5F));
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
}

void blackPonytail(cairo_t* cr, Style s) {
    piece(cr,
          smooth({{372, 860},
                  {400, 872},
                  {424, 850},
                  {432, 800},
                  {424, 745},
                  {414, 720},
                  {410, 760},
                  {408, 810},
                  {392, 846}}),
          s.hair);
    line(cr, {{400, 860}, {420, 820}, {420, 760}}, s.shade, 1.6, 0.8);
    const Path c = cap(47, 53, 805, centrePart(850, 838));
    piece(cr, c, s.hair);
    strands(cr, c, s.shade, {{{310, 840}, {336, 858}, {372, 856}}, {{302, 826}, {330, 848}}});
    bow(cr, {386, 858}, 11, rgb(0xFF7BB0), -0.5);
}

void lavenderBraids(cairo_t* cr, Style s) {
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 9; ++i) {
            const Point p{kFaceX + side * (46 - i * 0.8) + (i % 2 ? 3 : -3), 792 - i * 16.0};
            piece(cr, ellipse(p, 10, 10, side * (i % 2 ? 0.5 : -0.5)), s.hair, 1.8);
        }
        bow(cr, {kFaceX + side * 40, 650}, 8, rgb(0x8E6BD8));
    }
    const Path c = cap(49, 55, 795, centrePart(852, 830));
    piece(cr, c, s.hair);
    strands(cr, c, s.shade, {{{334, 856}, {316, 836}}, {{339, 856}, {358, 836}}});
}

void mintBun(cairo_t* cr, Style s) {
    piece(cr, circle({kFaceX, 878}, 22), s.hair);
    line(cr, {{322, 880}, {336, 892}, {350, 880}}, s.shade, 1.6, 0.8);
    piece(cr, curtain(-1, 760, 12, 2), s.hair);
    piece(cr, curtain(1, 760, 12, 2), s.hair);
    const Path c = cap(47, 53, 800, swept(830, 846));
    piece(cr, c, s.hair);
    strands(cr, c, s.shade, {{{308, 836}, {330, 856}}, {{344, 856}, {370, 836}}});
    piece(cr, ellipse({kFaceX, 858}, 20, 5.5), rgb(0xFF9AC2), 1.4);
}

void princessCurls(cairo_t* cr, Style s) {
    behind(cr, [&] { piece(cr, roundRect(kFaceX - 64, 690, 128, 170, 50), s.hair); });
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 6; ++i) {
            const Point p{kFaceX + side * (50 + (i % 2) * 6), 790 - i * 22.0};
            piece(cr, puff(p, 14, 11), s.hair, 1.8);
            cairo_new_path(cr);
            cairo_arc(cr, p.x, p.y, 6, 0.5, 4.2);
            setColour(cr, s.shade, 0.7);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    }
    const Path c = cap(50, 56, 792, scallops(840, 5));
    piece(cr, c, s.hair);
    // Tiara.
    const Rgb gold = rgb(0xF5C542);
    piece(
        cr,
        polygon(
            {{312, 852}, {318, 872}, {326, 860}, {336.5, 882}, {347, 860}, {355, 872}, {361, 852}}),
        gold, 1.6);
    setColour(cr, rgb(0xF06AA8));
    circle({336.5, 866}, 3.4)(cr);
    cairo_fill(cr);
}

}  // namespace

void drawHair(cairo_t* cr, int variant) {
    using Draw = void (*)(cairo_t*, Style);
    struct Entry {
        Draw draw;
        Style style;
    };
    // The cut of each variant follows the makeup table's hair choice k, in its colours.
    constexpr Draw kCuts[kFaceVariants] = {dollyLong, pinkyPigtails,  sweetyPuffs,
                                           brownBob,  auburnWaves,    blackPonytail,
                                           mintBun,   lavenderBraids, princessCurls};
    const auto& look = assetgen::makeup::kHairs[variant - 1];
    const Entry e{kCuts[variant - 1],
                  {look.hair, variant == 3 ? lighter(look.hair, 0.25) : look.shade}};
    e.draw(cr, e.style);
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
