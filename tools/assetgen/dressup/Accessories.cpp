// Gloves and bracelets on both hands, and the bag held up in her right hand.
#include <cmath>
#include <numbers>

#include "dressup/Garment.h"
#include "dressup/Wardrobe.h"

namespace dressup {

namespace {

constexpr double kPi = std::numbers::pi;
// These three tables run in parallel: index 0 is the L side and index 1 the R side, so one loop
// index picks an arm with its hand and tilt.
const std::span<const Joint> kArms[] = {kArmL, kArmR};
const Point kHands[] = {kHandL, kHandR};
// The same tilts as the bare hands in drawGirlArms; if they differ, skin can show at the edge of a
// glove.
const double kHandTilt[] = {-0.1, 0.25};

// ---- Gloves --------------------------------------------------------------------------------

enum class Glove { Short, Opera, Mitten, Frill, Fingerless };

struct GloveSpec {
    unsigned main, accent;
    Glove kind;
    Motif motif;
};

// gloves() indexes this table directly and declares ten items, so a new row needs the count there
// changed too. The position of a row decides which item it is.
constexpr GloveSpec kGloves[] = {
    {0xFF8CC6, 0xFFFFFF, Glove::Short, Motif::None},
    {0xFFFFFF, 0xF5C542, Glove::Opera, Motif::None},
    {0xE8344E, 0xFFFFFF, Glove::Mitten, Motif::Stripes},
    {0x9B5DE5, 0xFFE066, Glove::Frill, Motif::None},
    {0x3FA9F5, 0xFFFFFF, Glove::Fingerless, Motif::None},
    {0x4CC46A, 0xFFFFFF, Glove::Mitten, Motif::Dots},
    {0x2E2A3A, 0xFF8CC6, Glove::Opera, Motif::None},
    {0xFFD23F, 0xFF6FA5, Glove::Short, Motif::Hearts},
    {0x1FC7C1, 0xFFFFFF, Glove::Frill, Motif::None},
    {0xFF8A3D, 0xFFFFFF, Glove::Mitten, Motif::None},
};

// Draws the same glove on both hands. Sleeve, hand and, for a mitten, thumb go to garment()
// together as one list of shapes; the frill and finger rings are painted over the result.
void drawGlove(cairo_t* cr, const GloveSpec& g) {
    const Rgb main = rgb(g.main), accent = rgb(g.accent);
    for (size_t i = 0; i < 2; ++i) {
        // The sleeve starts at this fraction of the arm and runs to its end at 1, so an opera
        // glove covers half of the arm and the others about the last fifth.
        const double from = g.kind == Glove::Opera ? 0.5 : 0.82;
        const double grow = g.kind == Glove::Mitten ? 3.5 : 1.6;
        std::vector<Path> shapes = {
            limb(kArms[i], {from, 1, grow, true, false}),
            ellipse(kHands[i], kHandRadius - 1 + grow, kHandRadius + 1.5 + grow, kHandTilt[i])};
        if (g.kind == Glove::Mitten) {
            // The thumb sits 10 units to the right of the L hand and 10 to the left of the R hand,
            // with its tilt mirrored to match.
            const double side = i == 0 ? 1 : -1;
            shapes.push_back(ellipse({kHands[i].x + side * 10, kHands[i].y + (i == 0 ? 2 : -2)},
                                     4.5, 7, side * 0.5));
        }
        const auto motif = [&] { printMotif(cr, g.motif, accent, 200, 480, 520, 720, 0.6); };
        // Motif::None passes an empty function in place of the printing callback. The callback
        // captures cr, g and accent by reference, so it is only good while this call lasts.
        garment(cr, shapes, main, g.motif == Motif::None ? std::function<void()>() : motif);
        const Joint cuff = along(kArms[i], from + 0.02);
        if (g.kind == Glove::Frill || g.kind == Glove::Opera) {
            // Five circles 4.2 apart with radius 3.6 overlap into a scalloped edge about 24 units
            // wide. It is centred just inside the start of the sleeve, at 0.52 of the arm for an
            // opera glove and 0.84 for a frilled one.
            std::vector<Path> frill;
            for (int k = -2; k <= 2; ++k)
                frill.push_back(circle({cuff.p.x + k * 4.2, cuff.p.y + 1}, 3.6));
            piece(cr, frill, accent, 1.0);
        }
        // The shape is that of a short glove; three small rings side by side, 9 units below the
        // centre of the hand, suggest the finger openings.
        if (g.kind == Glove::Fingerless) {
            setColour(cr, outlineFor(main));
            cairo_set_line_width(cr, 1.4);
            for (int k = 0; k < 3; ++k) {
                const Point h = kHands[i];
                cairo_new_path(cr);
                cairo_arc(cr, h.x - 4 + k * 4, h.y - 9, 2.2, 0, 2 * kPi);
                cairo_stroke(cr);
            }
        }
    }
}

// ---- Bracelets -----------------------------------------------------------------------------

enum class Band { Bangle, Beads, Pearls, Charm, Ribbon, Double };

struct BraceletSpec {
    unsigned main, accent;
    Band kind;
};

// Read by index from bracelets(), which declares ten items, so rows and count must change
// together.
constexpr BraceletSpec kBracelets[] = {
    {0xF5C542, 0xFFFFFF, Band::Bangle}, {0xFF6FA5, 0x8FD3FF, Band::Beads},
    {0xFFF7F0, 0xF5C542, Band::Pearls}, {0xD5DAE3, 0xE8344E, Band::Charm},
    {0x9B5DE5, 0xFFFFFF, Band::Ribbon}, {0x1FC7C1, 0xF5C542, Band::Double},
    {0xE8344E, 0xFFE066, Band::Beads},  {0x4CC46A, 0xFF8CC6, Band::Charm},
    {0x3FA9F5, 0xFFFFFF, Band::Bangle}, {0xFF8A3D, 0xFFF3A0, Band::Double},
};

// Chunky bands, wider than the wrist and twice as tall as a thin bangle, so that a child sees
// at a glance which one she wears.
constexpr double kBand = 7;  // half the band's height

// Draws the band in a local frame at 0.9 of the arm, where x runs across the wrist and negative y
// points along the arm to the hand. The switch paints the base and the tests after it add what
// belongs to one kind, so those parts lie on top.
void drawBracelet(cairo_t* cr, const BraceletSpec& b) {
    const Rgb main = rgb(b.main), accent = rgb(b.accent);
    for (size_t i = 0; i < 2; ++i) {
        const Joint w = along(kArms[i], 0.9);
        const Joint prev = along(kArms[i], 0.8);
        // The arm's direction between 0.8 and 0.9, plus a quarter turn, lays the band across the
        // arm. For an arm hanging straight down, atan2 gives -90 degrees and the sum is 0, so the
        // band is level.
        const double angle = std::atan2(w.p.y - prev.p.y, w.p.x - prev.p.x) + kPi / 2;
        const double half = w.half + 5;
        cairo_save(cr);
        cairo_translate(cr, w.p.x, w.p.y);
        cairo_rotate(cr, angle);
        switch (b.kind) {
            case Band::Beads:
            case Band::Pearls: {
                std::vector<Path> beads;
                // Dividing by 2.3 keeps the outer beads within the band's length: with half = 11.5
                // their centres are at -10, -5, 0, 5 and 10, close enough for the circles to
                // overlap.
                for (int k = -2; k <= 2; ++k)
                    beads.push_back(circle({k * half / 2.3, 0}, b.kind == Band::Pearls ? 6 : 5.6));
                piece(cr, beads, main, 1.2);
                setColour(cr, b.kind == Band::Beads ? accent : rgb(0xFFFFFF));
                for (int k = -2; k <= 2; ++k) {
                    // Skips k = -2, 0 and 2, so the accent colour goes on the second and fourth
                    // beads. Pearls skip none, and each gets a small white highlight.
                    if (b.kind == Band::Beads && k % 2 == 0) continue;
                    circle({k * half / 2.3 - 1.5, 1.5}, b.kind == Band::Beads ? 3 : 1.8)(cr);
                }
                cairo_fill(cr);
                break;
            }
            case Band::Double:
                // The two bands keep a gap of 1 unit around the centre line: this one covers 0.5
                // to 7.5 and the next -7.5 to -0.5.
                piece(cr, roundRect(-half, 0.5, 2 * half, kBand, kBand / 2), accent, 1.2);
                piece(cr, roundRect(-half, -kBand - 0.5, 2 * half, kBand, kBand / 2), main, 1.2);
                break;
            default:
                // Bangle, Charm and Ribbon share this full-height band and get their own details
                // below.
                piece(cr, roundRect(-half, -kBand, 2 * half, 2 * kBand, kBand), main, 1.4);
                break;
        }
        if (b.kind == Band::Charm) {
            // The heart is drawn twice on one centre, first larger in the outline colour, so that
            // a rim stays visible around the smaller one. It hangs beyond the band on the side of
            // the hand.
            setColour(cr, outlineFor(accent));
            heart(cr, {0, -kBand - 6}, 9);
            setColour(cr, accent);
            heart(cr, {0, -kBand - 6}, 7.5);
        }
        if (b.kind == Band::Ribbon) {
            // Two triangles meet at the centre as the loops of a bow, and the knot goes on last to
            // hide the point where they touch.
            piece(cr, polygon({{0, 0}, {-11, 9}, {-11, -9}}), accent, 1.2);
            piece(cr, polygon({{0, 0}, {11, 9}, {11, -9}}), accent, 1.2);
            piece(cr, circle({0, 0}, 3.5), accent, 1.0);
        }
        if (b.kind == Band::Bangle) {
            // A shine, and three little gems.
            setColour(cr, lighter(main, 0.6));
            cairo_rectangle(cr, -half + 4, 2, 2 * half - 8, 2);
            cairo_fill(cr);
            for (int k = -1; k <= 1; ++k)
                piece(cr, circle({k * half * 0.6, -3.8}, 2.2), accent, 0.8);
        }
        // Undoes the move and the turn; without it the second bracelet would be placed in the
        // frame of the first.
        cairo_restore(cr);
    }
}

// ---- Bags ----------------------------------------------------------------------------------

enum class BagShape { Handbag, Round, Heart, Tote, Bucket, Cat, Strawberry, Basket, Flap, Star };

struct BagSpec {
    unsigned main, accent;
    BagShape shape;
    Motif motif;
};

// Fifteen rows, matching the count in bags(), which reads them by index without a check.
constexpr BagSpec kBags[] = {
    {0xE8344E, 0xF5C542, BagShape::Handbag, Motif::None},
    {0x3FA9F5, 0xFFFFFF, BagShape::Round, Motif::Dots},
    {0xFF6FA5, 0xFFFFFF, BagShape::Heart, Motif::None},
    {0xFFD23F, 0xFF8A3D, BagShape::Tote, Motif::Stripes},
    {0x9B5DE5, 0xFFE066, BagShape::Bucket, Motif::Stars},
    {0xF4F1F6, 0xFF8CC6, BagShape::Cat, Motif::None},
    {0xE83A3A, 0x4CC46A, BagShape::Strawberry, Motif::None},
    {0xC8925A, 0xFF6FA5, BagShape::Basket, Motif::Checks},
    {0x1FC7C1, 0xF5C542, BagShape::Flap, Motif::None},
    {0xF5C542, 0xFFFFFF, BagShape::Star, Motif::None},
    {0x4CC46A, 0xFFFFFF, BagShape::Handbag, Motif::Flowers},
    {0x2C3A7A, 0xFF8CC6, BagShape::Round, Motif::Hearts},
    {0xFF8A3D, 0xFFFFFF, BagShape::Flap, Motif::Dots},
    {0xC39BF0, 0xFFFFFF, BagShape::Heart, Motif::None},
    {0x8B5A3C, 0xF5C542, BagShape::Tote, Motif::None},
};

// The body, the handle's ends, the details and the probe points are all placed from this centre.
// The area given to printMotif in drawBag is fixed and must be moved by hand if the centre moves.
constexpr Point kBagCentre{460, 623};

// Returns only the outline, around kBagCentre; drawBag fills it and adds the details for the same
// shape. A shape without a case of its own gets the trapezoid at the end.
Path bagBody(BagShape s) {
    const Point c = kBagCentre;
    switch (s) {
        case BagShape::Round:
            return circle(c, 34);
        case BagShape::Heart:
            return smooth({{c.x, c.y - 36},
                           {c.x + 26, c.y - 8},
                           {c.x + 36, c.y + 20},
                           {c.x + 18, c.y + 34},
                           {c.x, c.y + 22},
                           {c.x - 18, c.y + 34},
                           {c.x - 36, c.y + 20},
                           {c.x - 26, c.y - 8}});
        case BagShape::Tote:
            return roundRect(c.x - 34, c.y - 34, 68, 64, 5);
        case BagShape::Bucket:
            return polygon({{c.x - 32, c.y + 28},
                            {c.x + 32, c.y + 28},
                            {c.x + 24, c.y - 34},
                            {c.x - 24, c.y - 34}});
        case BagShape::Cat:
            return ellipse(c, 36, 30);
        case BagShape::Strawberry:
            return smooth({{c.x, c.y - 38},
                           {c.x + 24, c.y - 16},
                           {c.x + 34, c.y + 14},
                           {c.x + 20, c.y + 30},
                           {c.x - 20, c.y + 30},
                           {c.x - 34, c.y + 14},
                           {c.x - 24, c.y - 16}});
        case BagShape::Basket:
            return polygon({{c.x - 38, c.y + 22},
                            {c.x + 38, c.y + 22},
                            {c.x + 28, c.y - 32},
                            {c.x - 28, c.y - 32}});
        case BagShape::Star: {
            std::vector<Point> pts;
            for (int i = 0; i < 10; ++i) {
                // Even i gives a tip at 40 and odd i a dent at 18, every 36 degrees starting
                // straight up. smooth() then takes these ten points in place of straight edges.
                const double a = kPi / 2 + i * kPi / 5, r = i % 2 ? 18 : 40;
                pts.push_back({c.x + r * std::cos(a), c.y - 4 + r * std::sin(a)});
            }
            return smooth(pts);
        }
        default:  // handbag and flap purse
            return polygon({{c.x - 38, c.y - 30},
                            {c.x + 38, c.y - 30},
                            {c.x + 30, c.y + 28},
                            {c.x - 30, c.y + 28}});
    }
}

void drawBag(cairo_t* cr, const BagSpec& b) {
    const Rgb main = rgb(b.main), accent = rgb(b.accent);
    // The handle is drawn in a group of its own, because the hole for the hand is made by erasing.
    // On the main canvas the same step would also erase whatever was painted there before.
    cairo_push_group(cr);
    // The handle rises from the bag into her hand; where the hand is, the handle is left out,
    // so her fingers seem to close around it.
    const double top = kBagCentre.y + (b.shape == BagShape::Round ? 30 : 24);
    cairo_new_path(cr);
    cairo_move_to(cr, kBagCentre.x - 22, top);
    // Both control points lie 22 above the hand, but the curve only gets three quarters of the way
    // up to them from its ends. Moving the hand therefore raises or lowers the handle by less than
    // the hand itself moves.
    cairo_curve_to(cr, kBagCentre.x - 22, kHandR.y + 22, kBagCentre.x + 22, kHandR.y + 22,
                   kBagCentre.x + 22, top);
    setColour(cr, outlineFor(accent));
    cairo_set_line_width(cr, 7);
    // The wide stroke keeps the path so that the narrower one can follow it: 7 under 4.4 leaves an
    // outline of 1.3 on each side.
    cairo_stroke_preserve(cr);
    setColour(cr, b.shape == BagShape::Basket ? main : accent);
    cairo_set_line_width(cr, 4.4);
    cairo_stroke(cr);
    // The operator change ends with the group, since cairo_push_group saves the graphics state and
    // popping restores it. The body below is painted normally again.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    ellipse(kHandR, kHandRadius - 1, kHandRadius + 1, kHandTilt[1])(cr);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    // Covers the whole design area, so the group lands where it was drawn.
    cairo_rectangle(cr, 0, 0, 768, 1024);
    cairo_fill(cr);

    // The body comes after the handle and covers the handle's ends wherever the two overlap.
    const Path body = bagBody(b.shape);
    const auto motif = [&] { printMotif(cr, b.motif, accent, 420, 580, 520, 680, 0.7); };
    piece(cr, body, main, b.motif == Motif::None ? std::function<void()>() : motif);
    const Point c = kBagCentre;
    switch (b.shape) {
        case BagShape::Handbag:
            piece(cr, roundRect(c.x - 7, c.y + 12, 14, 9, 2), accent, 1.0);
            break;
        case BagShape::Flap:
            piece(cr,
                  polygon({{c.x - 38, c.y + 28},
                           {c.x + 38, c.y + 28},
                           {c.x + 33, c.y + 6},
                           {c.x, c.y - 6},
                           {c.x - 33, c.y + 6}}),
                  darker(main, 0.12), 1.4);
            piece(cr, circle({c.x, c.y - 4}, 4.2), accent, 1.0);
            break;
        case BagShape::Cat:
            // One pass for each side: s mirrors the ear, eye and whisker about the bag's centre
            // line.
            for (double s : {-1.0, 1.0}) {
                piece(cr,
                      polygon({{c.x + s * 30, c.y + 14},
                               {c.x + s * 32, c.y + 40},
                               {c.x + s * 14, c.y + 28}}),
                      main, 1.4);
                setColour(cr, rgb(0x3A2430));
                circle({c.x + s * 12, c.y + 4}, 3.4)(cr);
                cairo_fill(cr);
                line(cr, {{c.x + s * 16, c.y - 6}, {c.x + s * 30, c.y - 4}}, rgb(0x3A2430), 1.2);
            }
            setColour(cr, accent);
            heart(cr, {c.x, c.y - 6}, 4);
            break;
        case BagShape::Strawberry:
            setColour(cr, rgb(0xFFF3A0));
            // Three rows of three seeds: k % 3 is the column and k / 3 the row, with the middle
            // row shifted 6 to the right. For k = 4 the seed is at c.x + 6, c.y - 4.
            for (int k = 0; k < 9; ++k) {
                ellipse({c.x - 18 + (k % 3) * 18 + (k / 3 % 2) * 6, c.y - 18 + (k / 3) * 14}, 1.6,
                        2.6)(cr);
                cairo_fill(cr);
            }
            piece(
                cr,
                polygon(
                    {{c.x - 24, c.y + 24}, {c.x, c.y + 36}, {c.x + 24, c.y + 24}, {c.x, c.y + 18}}),
                accent, 1.2);
            break;
        case BagShape::Basket:
            flower(cr, {c.x + 18, c.y + 14}, 9, accent, rgb(0xFFE066));
            break;
        case BagShape::Tote:
        case BagShape::Bucket:
            // The strip is 68 wide, which matches the tote exactly and sticks out a little past
            // the bucket's sloping sides like a rim.
            piece(cr, roundRect(c.x - 34, c.y + 16, 68, 8, 3), darker(main, 0.15), 1.2);
            break;
        default:
            break;
    }
}

}  // namespace

// Ties the glove table to its drawing and main colour. The index goes straight into kGloves, so it
// must be 0 to 9. The points at the end are taken from the hands and the arm, and follow them if
// the pose changes.
Category gloves() {
    return {"dressup_gloves_",
            oneTo(10),
            node::kGloves,
            [](cairo_t* cr, int i) { drawGlove(cr, kGloves[i]); },
            [](int i) { return rgb(kGloves[i].main); },
            {kHandL,
             {kHandL.x, kHandL.y - 6},
             {kHandL.x + 3, kHandL.y + 8},
             {kHandL.x - 3, kHandL.y + 2},
             kHandR,
             along(kArmL, 0.93).p}};
}

// The points start from the same 0.9 of the arm that drawBracelet uses, and only the L arm is
// covered. Their offsets are plain design units, not turned with the band, so a change to the
// arm's slope or the band's size calls for checking them again.
Category bracelets() {
    const Point w = along(kArmL, 0.9).p;
    std::vector<Point> probes;
    for (Point d : {Point{0, 0}, Point{-8.5, 0.5}, Point{8.5, -0.5}, Point{0, -4}, Point{-14, 0},
                    Point{14, 0}, Point{-14, -4}, Point{14, -4}})
        probes.push_back({w.x + d.x, w.y + d.y});
    return {"dressup_baslet_",
            oneTo(10),
            node::kBracelet,
            [](cairo_t* cr, int i) { drawBracelet(cr, kBracelets[i]); },
            [](int i) { return rgb(kBracelets[i].main); },
            probes};
}

// The index must be 0 to 14 for kBags. The points are offsets from the bag's centre and are the
// same for every shape, so a new outline has to be compared with them.
Category bags() {
    return {"dressup_bag_",
            oneTo(15),
            node::kBag,
            [](cairo_t* cr, int i) { drawBag(cr, kBags[i]); },
            [](int i) { return rgb(kBags[i].main); },
            {{kBagCentre.x, kBagCentre.y - 6},
             {kBagCentre.x - 8, kBagCentre.y - 16},
             {kBagCentre.x + 8, kBagCentre.y - 16},
             {kBagCentre.x, kBagCentre.y + 14},
             {kBagCentre.x - 12, kBagCentre.y + 4},
             {kBagCentre.x + 12, kBagCentre.y + 4},
             {kBagCentre.x, kBagCentre.y - 26}}};
}

}  // namespace dressup
