// Dresses and tops: a bodice cut to the figure, sleeves on the arms, and for dresses a skirt
// that clears both legs.
#include <cmath>

#include "dressup/Garment.h"
#include "dressup/Wardrobe.h"

namespace dressup {

// Counts from 1, while the draw and colour callbacks below index their tables from 0. Zero or less
// gives an empty list.
std::vector<int> oneTo(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

namespace {

// The one trim a garment may carry, drawn by drawExtras. None falls through to its default case,
// and so would a new value until it gets a case of its own.
enum class Extra {
    None,
    Collar,
    Hood,
    Pocket,
    Buttons,
    Bow,
    Knit,
    Ruffle,
    Sailor,
    Heart,
    Star,
    Belt
};

// One row describes one garment, for dresses and tops alike. Heights grow upwards, so a smaller
// hem means a longer garment: the dresses run from 412 down to 177.
struct Upper {
    unsigned main, accent;
    Neck neck;
    Sleeve sleeve;
    Motif motif;
    Extra extra;
    double hem;    // dresses: skirt hem height; tops: lower edge
    double flare;  // dresses only
    Hem hemStyle;  // dresses only
};

// The row position is the index the callbacks in dresses() receive, so inserting a row in the
// middle shifts the art and colour of every later item. Hood, Pocket and Knit do not occur here,
// because they place parts relative to the lower edge, which for a dress is the skirt hem.
constexpr Upper kDresses[] = {
    {0xE63950, 0xFFFFFF, Neck::Crew, Sleeve::Puff, Motif::Dots, Extra::Bow, 331, 22, Hem::Straight},
    {0x3FA9F5, 0xFFFFFF, Neck::Strapless, Sleeve::Straps, Motif::Hearts, Extra::Belt, 396, 26,
     Hem::Scallops},
    {0xFFC933, 0xFF7BB0, Neck::Scoop, Sleeve::Short, Motif::Flowers, Extra::None, 282, 30,
     Hem::Straight},
    {0x4CC46A, 0xFFFFFF, Neck::Vee, Sleeve::None, Motif::None, Extra::Belt, 331, 24, Hem::Zigzag},
    {0x9B5DE5, 0xFFE066, Neck::Boat, Sleeve::None, Motif::Stars, Extra::None, 183, 64,
     Hem::Straight},
    {0xFF4FA3, 0xFFFFFF, Neck::Strapless, Sleeve::Straps, Motif::None, Extra::Bow, 412, 40,
     Hem::Tutu},
    {0xFF8C2A, 0xFFE3B0, Neck::Halter, Sleeve::None, Motif::None, Extra::None, 323, 26,
     Hem::Scallops},
    {0x1FC7C1, 0xFFFFFF, Neck::Crew, Sleeve::Short, Motif::Checks, Extra::Collar, 290, 26,
     Hem::Straight},
    {0x3A4FC7, 0xFFFFFF, Neck::Crew, Sleeve::Long, Motif::None, Extra::Sailor, 331, 22,
     Hem::Straight},
    {0xC39BF0, 0xFFF3A0, Neck::Scoop, Sleeve::Puff, Motif::Stars, Extra::Belt, 177, 70,
     Hem::Ruffle},
    {0x6FE0B0, 0xFFFFFF, Neck::Strapless, Sleeve::Straps, Motif::Dots, Extra::None, 396, 24,
     Hem::Straight},
    {0xFF6F61, 0xFFD4CC, Neck::Vee, Sleeve::None, Motif::Columns, Extra::None, 274, 28,
     Hem::Straight},
    {0xC2188B, 0xF5C542, Neck::Strapless, Sleeve::None, Motif::None, Extra::Belt, 331, 26,
     Hem::Ruffle},
    {0xB5D63A, 0xFFFFFF, Neck::Crew, Sleeve::Short, Motif::None, Extra::Heart, 387, 28,
     Hem::Zigzag},
    {0xF4A6B7, 0xFFFFFF, Neck::Boat, Sleeve::Puff, Motif::Dots, Extra::Bow, 193, 60, Hem::Ruffle},
};

// The zero flare and Hem::Straight only fill the fields, as drawTop reads neither. Row order
// matters as it does for the dresses.
constexpr Upper kTops[] = {
    {0xF78FB3, 0xFFFFFF, Neck::Crew, Sleeve::Short, Motif::None, Extra::Heart, 508, 0,
     Hem::Straight},
    {0xFFD23F, 0xFFFFFF, Neck::Scoop, Sleeve::Straps, Motif::None, Extra::Ruffle, 512, 0,
     Hem::Straight},
    {0x3E8EDE, 0xFFFFFF, Neck::Crew, Sleeve::Long, Motif::Stripes, Extra::None, 506, 0,
     Hem::Straight},
    {0x5CC46E, 0xE8FFE8, Neck::Crew, Sleeve::Long, Motif::None, Extra::Hood, 502, 0, Hem::Straight},
    {0xA070E0, 0xFFFFFF, Neck::Crew, Sleeve::Puff, Motif::None, Extra::Collar, 514, 0,
     Hem::Straight},
    {0xFF9838, 0xFFFFFF, Neck::Crew, Sleeve::Short, Motif::None, Extra::Star, 596, 0,
     Hem::Straight},
    {0xE23B3B, 0xFFFFFF, Neck::Crew, Sleeve::Long, Motif::None, Extra::Knit, 504, 0, Hem::Straight},
    {0x2EC4B6, 0xFFFFFF, Neck::Boat, Sleeve::Elbow, Motif::None, Extra::Ruffle, 510, 0,
     Hem::Straight},
    {0xC9A7F2, 0xFFF3A0, Neck::Vee, Sleeve::Short, Motif::Stars, Extra::None, 508, 0,
     Hem::Straight},
    {0x7FDDB0, 0xFFFFFF, Neck::Crew, Sleeve::Short, Motif::None, Extra::Buttons, 508, 0,
     Hem::Straight},
    {0xFFF06A, 0xFFFFFF, Neck::Scoop, Sleeve::Cap, Motif::Flowers, Extra::None, 510, 0,
     Hem::Straight},
    {0xFF7F6B, 0xFFFFFF, Neck::Halter, Sleeve::None, Motif::None, Extra::Bow, 540, 0,
     Hem::Straight},
    {0x34418F, 0xFFFFFF, Neck::Vee, Sleeve::Short, Motif::None, Extra::Sailor, 506, 0,
     Hem::Straight},
    {0xD6249F, 0xFFC0E8, Neck::Scoop, Sleeve::Cap, Motif::Dots, Extra::None, 512, 0, Hem::Straight},
    {0x74B6F0, 0xFFFFFF, Neck::Crew, Sleeve::Long, Motif::None, Extra::Pocket, 504, 0,
     Hem::Straight},
};

// Sleeves, straps and puffs on both arms.
std::vector<Path> sleevesOf(Sleeve s) {
    // An empty result means there is nothing to draw on the arms or shoulders; both callers test
    // for that before calling garment.
    std::vector<Path> out;
    if (s == Sleeve::Straps) {
        for (double side : {-1.0, 1.0}) {
            const double x = kFaceX + side * 24;
            // Each strap leans outwards by about 6 as it rises from 670 to 721. The right one is
            // centred on x at the bottom and spans x + 3 to x + 10 at the top.
            out.push_back(polygon(
                {{x - 4, 670}, {x + side * 6 - 3, 721}, {x + side * 6 + 4, 721}, {x + 4, 670}}));
        }
        return out;
    }
    // A length of zero or less leaves the arms bare.
    const double len = sleeveLength(s);
    if (len <= 0) return out;
    for (const auto* arm : {&kArmL, &kArmR}) {
        out.push_back(sleeve(*arm, len, 3));
        // The puff sits a tenth of the way down the whole arm, whatever the sleeve length, and
        // joins the sleeve in the same list so that garment receives both together.
        if (s == Sleeve::Puff) out.push_back(ellipse(along(*arm, 0.1).p, 19, 17));
    }
    return out;
}

// Draws the trim over the finished garment, so it must run last. Only Hood, Pocket and Knit use
// yBottom; the others sit at fixed heights on the figure and do not follow a changed hem.
void drawExtras(cairo_t* cr, const Upper& u, double yBottom) {
    const Rgb accent = rgb(u.accent), main = rgb(u.main);
    switch (u.extra) {
        case Extra::Collar:
            for (double side : {-1.0, 1.0})
                piece(
                    cr,
                    polygon({{kFaceX, 716}, {kFaceX + side * 22, 730}, {kFaceX + side * 24, 706}}),
                    accent, 1.6);
            break;
        case Extra::Sailor:
            for (double side : {-1.0, 1.0})
                piece(cr,
                      polygon({{kFaceX, 690},
                               {kFaceX + side * 16, 728},
                               {kFaceX + side * 34, 716},
                               {kFaceX + side * 30, 700}}),
                      accent, 1.6);
            // The knot comes after both collar halves to cover the point at 690 where they meet.
            // Its red is fixed and ignores the row's colours.
            piece(cr, polygon({{kFaceX, 692}, {kFaceX - 9, 682}, {kFaceX + 9, 682}}), rgb(0xE53950),
                  1.2);
            break;
        case Extra::Hood:
            piece(cr, ellipse({kFaceX, 724}, 30, 9), darker(main, 0.12), 1.6);
            line(cr, {{kFaceX - 6, 716}, {kFaceX - 8, 690}}, accent, 2);
            line(cr, {{kFaceX + 6, 716}, {kFaceX + 8, 690}}, accent, 2);
            // The pouch follows the hem: with a lower edge of 502 it spans 516 to 550.
            piece(cr, roundRect(kFaceX - 26, yBottom + 14, 52, 34, 10), darker(main, 0.1), 1.6);
            break;
        case Extra::Pocket:
            piece(cr, roundRect(kFaceX - 32, 650, 20, 20, 3), darker(main, 0.12), 1.4);
            piece(cr, roundRect(kFaceX + 12, 650, 20, 20, 3), darker(main, 0.12), 1.4);
            buttons(cr, kFaceX, 716, yBottom + 8, 5, rgb(0xFFFFFF));
            break;
        case Extra::Buttons:
            piece(cr, polygon({{kFaceX - 14, 722}, {kFaceX, 706}, {kFaceX - 18, 712}}), accent,
                  1.4);
            piece(cr, polygon({{kFaceX + 14, 722}, {kFaceX, 706}, {kFaceX + 18, 712}}), accent,
                  1.4);
            buttons(cr, kFaceX, 704, 670, 3, accent);
            break;
        case Extra::Bow:
            piece(cr, polygon({{kFaceX, 600}, {kFaceX - 14, 610}, {kFaceX - 14, 590}}), accent,
                  1.4);
            piece(cr, polygon({{kFaceX, 600}, {kFaceX + 14, 610}, {kFaceX + 14, 590}}), accent,
                  1.4);
            // Drawn last to hide the point where the two loops touch.
            piece(cr, circle({kFaceX, 600}, 4), accent, 1.2);
            break;
        case Extra::Belt: {
            // The band from 589 to 601 covers the stretch between 590 and 600 where drawDress
            // overlaps bodice and skirt. It reaches 2.5 beyond the body on each side, measured
            // near its own middle.
            const double h = bodyHalf(594) + 2.5;
            piece(cr,
                  polygon(
                      {{kFaceX - h, 601}, {kFaceX + h, 601}, {kFaceX + h, 589}, {kFaceX - h, 589}}),
                  accent, 1.4);
            break;
        }
        case Extra::Knit: {
            // Measured at the middle of the band, which is 12 high, so its width suits the body
            // there.
            const double h = bodyHalf(yBottom + 6) + 2.5;
            piece(cr, roundRect(kFaceX - h, yBottom, 2 * h, 12, 3), darker(main, 0.15), 1.4);
            // Cuffs come from layering: a dark sleeve to 0.97 of the arm, then one in the main
            // colour to 0.88, which leaves the dark strip between them. The second loop must
            // follow the first. Both repaint the sleeves in plain colour, so a printed sleeve
            // would lose its pattern here.
            for (const auto* arm : {&kArmL, &kArmR})
                piece(cr, sleeve(*arm, 0.97, 3.6), darker(main, 0.15), 1.4);
            for (const auto* arm : {&kArmL, &kArmR}) piece(cr, sleeve(*arm, 0.88, 3.0), main, 1.4);
            break;
        }
        case Extra::Ruffle:
            for (int i = 0; i < 7; ++i) {
                // Seven circles 9 apart, from -27 to +27 around the centre. Their diameter of 10.4
                // makes neighbours overlap, so the ruffle has no gaps. For a scoop neck the row
                // curves from 702 in the middle to 712.5 at the ends.
                const double x = kFaceX - 27 + i * 9;
                const double y = u.neck == Neck::Boat
                                     ? 722
                                     : (u.neck == Neck::Scoop ? 702 + std::abs(i - 3) * 3.5 : 700);
                piece(cr, circle({x, y}, 5.2), accent, 1.2);
            }
            break;
        case Extra::Heart:
            // heart only fills, so the outline is a larger heart underneath, showing as a rim
            // round the smaller one. The star below works the same way.
            setColour(cr, outlineFor(accent));
            heart(cr, {kFaceX, 650}, 15);
            setColour(cr, accent);
            heart(cr, {kFaceX, 650}, 13);
            break;
        case Extra::Star:
            setColour(cr, outlineFor(accent));
            star(cr, {kFaceX, 650}, 17);
            setColour(cr, accent);
            star(cr, {kFaceX, 650}, 15);
            break;
        default:
            break;
    }
}

// Paints from back to front: plain sleeves, then bodice and skirt over their upper ends, then the
// tulle, then the trim.
void drawDress(cairo_t* cr, const Upper& d) {
    const Rgb main = rgb(d.main), accent = rgb(d.accent);
    const std::vector<Path> sleeves = sleevesOf(d.sleeve);
    if (!sleeves.empty()) garment(cr, sleeves, main, nullptr);
    // The bodice reaches down to 590 and the skirt starts at 600, so the two overlap by 10 and
    // leave no gap at the waist.
    const Path shapes[] = {bodice(d.neck, 590, 1.5), skirt(600, d.hem, d.flare, d.hemStyle)};
    const std::vector<Path> openings = neckOpening(d.neck);
    const auto motif = [&] { printMotif(cr, d.motif, accent, 200, d.hem - 20, 520, 740); };
    // An empty function stands for no decoration. It is spelled out as std::function so that both
    // branches of the conditional share one type.
    garment(cr, shapes, main, d.motif == Motif::None ? std::function<void()>() : motif, openings);
    if (d.hemStyle == Hem::Tutu) {
        // A second, lighter layer of tulle peeking out under the first.
        const Path tier[] = {skirt(d.hem + 40, d.hem - 8, d.flare * 0.2, d.hemStyle, 8)};
        // Keeps only the part of the tier below hem + 16. With a hem of 412 the tier is built from
        // 452 down to 404 but shows only under 428.
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, 768, d.hem + 16);
        cairo_clip(cr);
        piece(cr, tier, lighter(main, 0.35));
        cairo_restore(cr);
        // Repaints the skirt over the tier so that just its lower edge peeks out. This layer
        // carries no motif, so a printed tutu would lose its pattern, and it covers the waist,
        // which is why the bow has to come afterwards.
        const Path over[] = {skirt(600, d.hem + 2, d.flare * 0.9, d.hemStyle)};
        piece(cr, over, main);
    }
    drawExtras(cr, d, d.hem);
}

void drawTop(cairo_t* cr, const Upper& t) {
    const Rgb main = rgb(t.main), accent = rgb(t.accent);
    const std::vector<Path> sleeves = sleevesOf(t.sleeve);
    if (!sleeves.empty()) {
        // Only stripes carry on to the sleeves; with any other motif they stay plain. The fixed
        // 480 is independent of t.hem, unlike the bodice print below.
        const auto stripes = [&] { printMotif(cr, t.motif, accent, 200, 480, 520, 740); };
        garment(cr, sleeves, main,
                t.motif == Motif::Stripes ? std::function<void()>(stripes) : nullptr);
    }
    const Path shapes[] = {bodice(t.neck, t.hem, 2)};
    const std::vector<Path> openings = neckOpening(t.neck);
    const auto motif = [&] { printMotif(cr, t.motif, accent, 200, t.hem - 10, 520, 740); };
    garment(cr, shapes, main, t.motif == Motif::None ? std::function<void()>() : motif, openings);
    drawExtras(cr, t, t.hem);
}

}  // namespace

// The 15 must equal the number of rows in kDresses, since the callbacks index the table without a
// bounds check. They capture nothing and read a table with static lifetime, so the returned
// Category can outlive this call.
Category dresses() {
    return {"dressup_dress_",
            oneTo(15),
            node::kDress,
            [](cairo_t* cr, int i) { drawDress(cr, kDresses[i]); },
            [](int i) { return rgb(kDresses[i].main); },
            {{336, 470}, {326, 440}, {346, 440}, {330, 520}, {342, 500}, {316, 560}, {356, 560}}};
}

// Built like dresses(), with the same tie between the count of 15 and the rows of kTops.
Category tops() {
    return {"dressup_top_",
            oneTo(15),
            node::kTop,
            [](cairo_t* cr, int i) { drawTop(cr, kTops[i]); },
            [](int i) { return rgb(kTops[i].main); },
            {{320, 620},
             {352, 620},
             {314, 640},
             {358, 640},
             {336, 616},
             {325, 690},
             {347, 690},
             {336, 665}}};
}

}  // namespace dressup
