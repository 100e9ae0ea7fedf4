// Bottoms, stockings and shoes: everything below the waist, fitted to the two legs.
#include <cmath>

#include "dressup/Garment.h"
#include "dressup/Wardrobe.h"

namespace dressup {

namespace {

// Left leg first: the loops below pair index 0 with kFootL, its tilt and an outward direction of
// -1, so swapping the two would give each foot the other leg's shaft.
const std::span<const Joint> kLegs[] = {kLegL, kLegR};

// ---- Bottoms -------------------------------------------------------------------------------

enum class Cut { Trousers, Shorts, Skirt, Leggings, Culottes };

// Heights count upward from the feet, so a larger hem means a shorter garment: 178 is the long
// trousers, 428 the short tutu. The motif and the frill layers are placed by offsets from it.
struct Bottom {
    unsigned main, accent;
    Cut cut;
    double hem, flare;
    Motif motif;
    Hem hemStyle;
    bool jeans;  // stitched seams and pockets
};

// A row's position is the index used in bottoms(), and its file number stands at the same position
// in the list there. That list skips 5, so row 4, the tutu, belongs to number 6. Add or remove a
// row only together with its number.
constexpr Bottom kBottoms[] = {
    {0x4A78C8, 0xF5C542, Cut::Trousers, 178, 4, Motif::None, Hem::Straight, true},
    {0xFF7BB0, 0xFFFFFF, Cut::Skirt, 412, 22, Motif::Columns, Hem::Zigzag, false},
    {0x8E5BD8, 0xFFFFFF, Cut::Leggings, 183, 0, Motif::None, Hem::Straight, false},
    {0xFFC533, 0xFFFFFF, Cut::Shorts, 415, 4, Motif::None, Hem::Straight, false},
    {0xE8344E, 0xFFD0DA, Cut::Skirt, 428, 46, Motif::None, Hem::Tutu, false},
    {0x4FAF5C, 0xFFFFFF, Cut::Trousers, 250, 2, Motif::None, Hem::Straight, false},
    {0xFF8A3D, 0xFFFFFF, Cut::Trousers, 178, 16, Motif::None, Hem::Straight, false},
    {0x20BFB5, 0xFF8CC6, Cut::Skirt, 331, 30, Motif::Flowers, Hem::Straight, false},
    {0x3A4FC7, 0xFFFFFF, Cut::Skirt, 396, 24, Motif::Dots, Hem::Scallops, false},
    {0xB99AF0, 0xFFFFFF, Cut::Culottes, 331, 12, Motif::None, Hem::Straight, false},
    {0xD63A3A, 0x2E2A3A, Cut::Skirt, 404, 20, Motif::Checks, Hem::Straight, false},
    {0x6FE0B0, 0xFFFFFF, Cut::Trousers, 178, 22, Motif::None, Hem::Straight, false},
    {0xE8B923, 0xFFF3C4, Cut::Skirt, 347, 34, Motif::None, Hem::Ruffle, false},
};

// Paints from the bottom layer up: garment and motif, waistband, jeans stitching, then the extra
// frill layers, each covering what lies under it.
void drawBottom(cairo_t* cr, const Bottom& b) {
    const Rgb main = rgb(b.main), accent = rgb(b.accent);
    std::vector<Path> shapes;
    if (b.cut == Cut::Skirt) {
        shapes.push_back(skirt(600, b.hem, b.flare, b.hemStyle, 3));
    } else {
        const double extra = b.cut == Cut::Leggings ? 1.5 : (b.cut == Cut::Culottes ? 9 : 4);
        for (auto leg : kLegs) shapes.push_back(trouserLeg(leg, b.hem, extra, b.flare));
        shapes.push_back(torso(600, 470, 2.5));
    }
    const auto motif = [&] { printMotif(cr, b.motif, accent, 200, b.hem - 20, 540, 610); };
    // An empty function stands for no print. It is spelled out as a std::function because the
    // branches of ?: need a common type, which nullptr and this lambda lack.
    garment(cr, shapes, main, b.motif == Motif::None ? std::function<void()>() : motif);
    // Waistband.
    const double h = bodyHalf(595) + 3;
    piece(cr,
          polygon({{kFaceX - h, 602},
                   {kFaceX + h, 602},
                   {kFaceX + h - 0.5, 590},
                   {kFaceX - h + 0.5, 590}}),
          darker(main, 0.12), 1.4);
    if (b.jeans) {
        for (auto leg : kLegs) {
            const Joint top = legAt(leg, 470), knee = legAt(leg, kKneeY),
                        foot = legAt(leg, b.hem + 4);
            line(cr, {top.p, knee.p, foot.p}, accent, 1.2, 0.8);
        }
        line(cr, {{kFaceX, 590}, {kFaceX, 540}}, accent, 1.2, 0.8);
        buttons(cr, kFaceX, 600, 592, 1, accent);
    }
    if (b.hemStyle == Hem::Tutu || b.hemStyle == Hem::Ruffle) {
        // Layers of tulle or frills under the first.
        cairo_save(cr);
        // With hem 428 the accent tier is built from 488 down to 422, but the clip keeps it below
        // 468. The main skirt that follows ends at 442, so the accent stays visible in about the
        // last 20 units. A cairo clip lasts until the restore, without which that skirt would lose
        // everything above 468.
        cairo_rectangle(cr, 0, 0, 768, b.hem + 40);
        cairo_clip(cr);
        const Path tier[] = {skirt(b.hem + 60, b.hem - 6, b.flare * 0.3, b.hemStyle, 10)};
        piece(cr, tier, accent);
        cairo_restore(cr);
        const Path top[] = {skirt(600, b.hem + 14, b.flare * 0.8, b.hemStyle, 3)};
        piece(cr, top, main);
    }
}

// ---- Stockings -----------------------------------------------------------------------------

struct Stocking {
    unsigned main, accent;
    double top;  // 482: tights up to the hips; lower: knee socks
    Motif motif;
    bool frill;
};

constexpr Stocking kStockings[] = {
    {0xF9A8CC, 0xFFFFFF, 482, Motif::None, false},
    {0xE8344E, 0xFFFFFF, 306, Motif::Stripes, false},
    {0x9B6BE0, 0xFFFFFF, 482, Motif::Dots, false},
    {0x5FA8F0, 0xFFFFFF, 482, Motif::Stripes, false},
    {0xFFD23F, 0xFF6FA5, 298, Motif::Hearts, true},
    {0x6FE0B0, 0xFFFFFF, 482, Motif::None, false},
    {0xFF8A3D, 0x5FA8F0, 306, Motif::Zigzag, false},
    {0x34418F, 0xFFE066, 482, Motif::Stars, false},
    {0xF4F1F6, 0xFFB3D1, 290, Motif::None, true},
    {0x20BFB5, 0xFFFFFF, 306, Motif::Checks, false},
};

void drawStocking(cairo_t* cr, const Stocking& s) {
    const Rgb main = rgb(s.main), accent = rgb(s.accent);
    // Tights use 482 and the longest socks 306. The choice decides where the leg shape starts,
    // whether a hip part joins the legs and whether there is a cuff.
    const bool tights = s.top >= 480;
    std::vector<Path> shapes;
    for (size_t i = 0; i < 2; ++i) {
        // Fraction 0 is the top of the leg and 1 its end, so tights cover the whole leg while a
        // sock starts where the leg passes s.top.
        const double t0 = tights ? 0 : fractionAtY(kLegs[i], s.top);
        shapes.push_back(limb(kLegs[i], {t0, 1, 1.5, !tights, false}));
        // Foot and leg share the margin of 1.5. Closed shoes use at least 2.5 round the foot, so
        // one drawn over a stocking leaves no rim of it showing.
        shapes.push_back(ellipse(i == 0 ? kFootL : kFootR, kFootRx + 1.5, kFootRy + 1.5,
                                 i == 0 ? kFootTiltL : kFootTiltR));
    }
    if (tights) shapes.push_back(torso(530, 470, 1.5));
    const auto motif = [&] { printMotif(cr, s.motif, accent, 200, 60, 540, s.top + 20, 0.8); };
    garment(cr, shapes, main, s.motif == Motif::None ? std::function<void()>() : motif);
    if (!tights) {
        for (auto leg : kLegs) {
            // The cuff is centred on the leg just below the sock's edge and is 3 wider on each
            // side. It runs from top - 9 to top + 1, for 306 from 297 to 307, which hides that
            // edge.
            const Joint j = legAt(leg, s.top - 4);
            piece(cr, roundRect(j.p.x - j.half - 3, s.top - 9, 2 * j.half + 6, 10, 4),
                  s.frill ? accent : darker(main, 0.12), 1.4);
        }
    }
}

// ---- Shoes ---------------------------------------------------------------------------------

enum class Shoe {
    Flat,
    MaryJane,
    Sneaker,
    AnkleBoot,
    KneeBoot,
    RainBoot,
    Sandal,
    Ballet,
    Heel,
    Bunny
};

struct ShoeSpec {
    unsigned main, accent;
    Shoe kind;
};

constexpr ShoeSpec kShoes[] = {
    {0xE8344E, 0xFFFFFF, Shoe::MaryJane}, {0x3FA9F5, 0xFFFFFF, Shoe::Sneaker},
    {0xFF8CC6, 0xFFFFFF, Shoe::Ballet},   {0x8B5A3C, 0xF5C542, Shoe::AnkleBoot},
    {0x9B5DE5, 0xFFE066, Shoe::KneeBoot}, {0xFFD23F, 0xFFFFFF, Shoe::RainBoot},
    {0xF5C542, 0xFF8CC6, Shoe::Sandal},   {0x2E2A3A, 0xFFFFFF, Shoe::MaryJane},
    {0x4CC46A, 0xFFFFFF, Shoe::Sneaker},  {0xFF6F61, 0xFFFFFF, Shoe::Heel},
    {0xFFFFFF, 0xFFB3D1, Shoe::Bunny},    {0x1FC7C1, 0xFFFFFF, Shoe::Flat},
    {0xC2188B, 0xFFC0E8, Shoe::KneeBoot}, {0xFF8A3D, 0xFFFFFF, Shoe::AnkleBoot},
    {0xC39BF0, 0xFFFFFF, Shoe::Heel},
};

// The first switch only picks a shaft height, the collected shapes are then painted together, and
// the second switch adds details on top, so a new kind of shoe may need a case in both.
void drawShoe(cairo_t* cr, const ShoeSpec& s) {
    const Rgb main = rgb(s.main), accent = rgb(s.accent);
    for (size_t i = 0; i < 2; ++i) {
        const Point foot = i == 0 ? kFootL : kFootR;
        const double tilt = i == 0 ? kFootTiltL : kFootTiltR;
        // Points away from the other foot. Offsets multiplied by it mirror themselves: out * 8
        // moves a button 8 units outward on either shoe.
        const double out = i == 0 ? -1 : 1;
        const auto leg = kLegs[i];
        std::vector<Path> shapes;
        double shaftTop = 0;
        switch (s.kind) {
            case Shoe::AnkleBoot:
                shaftTop = 209;
                break;
            case Shoe::RainBoot:
                shaftTop = 262;
                break;
            case Shoe::KneeBoot:
                shaftTop = 306;
                break;
            default:
                break;
        }
        // Zero means no shaft. Boots follow the leg from shaftTop to its end, rain boots standing
        // off by 6 and the others by 2.5.
        if (shaftTop > 0) {
            const double extra = s.kind == Shoe::RainBoot ? 6 : 2.5;
            shapes.push_back(limb(leg, {fractionAtY(leg, shaftTop), 1, extra, true, false}));
        }
        if (s.kind == Shoe::Heel)
            shapes.push_back(roundRect(foot.x - out * 12 - 3, foot.y - 16, 6, 12, 2));
        shapes.push_back(ellipse(foot, kFootRx + 2.5, kFootRy + 2.5, tilt));
        if (s.kind == Shoe::Bunny) shapes.push_back(ellipse(foot, kFootRx + 5, kFootRy + 5, tilt));
        // A sandal leaves the foot bare: a thin sole, two straps and a flower are painted, and the
        // continue skips both the closed foot shape gathered above and the second switch.
        if (s.kind == Shoe::Sandal) {
            garment(cr, std::vector<Path>{ellipse({foot.x, foot.y - 6}, kFootRx + 2, 4.5, tilt)},
                    main, nullptr);
            for (double dy : {2.0, 10.0})
                piece(cr, ellipse({foot.x + out * 2, foot.y + dy - 2}, 12, 2.6, tilt), main, 1.2);
            setColour(cr, accent);
            flower(cr, {foot.x + out * 3, foot.y + 6}, 6, accent, rgb(0xFFE066));
            continue;
        }
        garment(cr, shapes, main, nullptr);
        switch (s.kind) {
            case Shoe::MaryJane:
                line(cr, {{foot.x - 9, foot.y + 8}, {foot.x + 9, foot.y + 8}}, darker(main, 0.3),
                     2.4);
                piece(cr, circle({foot.x + out * 8, foot.y + 8}, 2.4), accent, 0.8);
                break;
            case Shoe::Sneaker: {
                const Path sole = ellipse({foot.x, foot.y - 7}, kFootRx + 3, 4.5, tilt);
                piece(cr, sole, accent, 1.2);
                for (int k = 0; k < 3; ++k)
                    line(cr,
                         {{foot.x - 5, foot.y + 2 + k * 3.2}, {foot.x + 5, foot.y + 3 + k * 3.2}},
                         accent, 1.6);
                break;
            }
            case Shoe::Ballet: {
                // The ribbons cross because each starts on one side of the leg at 178 and ends on
                // the other side at 201.
                const Joint a = legAt(leg, 201), b = legAt(leg, 178);
                line(cr, {{b.p.x - 9, b.p.y}, {a.p.x + 8, a.p.y}}, main, 2.2);
                line(cr, {{b.p.x + 9, b.p.y}, {a.p.x - 8, a.p.y}}, main, 2.2);
                piece(cr, circle({foot.x + out * 6, foot.y + 6}, 3), accent, 0.8);
                break;
            }
            case Shoe::AnkleBoot:
            case Shoe::KneeBoot: {
                // The trim's top is flush with shaftTop. It is 4 wider than the leg where the
                // shaft is 2.5, so it stands out by 1.5.
                const Joint t = legAt(leg, shaftTop - 4);
                piece(cr, roundRect(t.p.x - t.half - 4, shaftTop - 10, 2 * t.half + 8, 10, 4),
                      accent, 1.2);
                break;
            }
            case Shoe::RainBoot: {
                const Joint t = legAt(leg, shaftTop - 5);
                piece(cr, roundRect(t.p.x - t.half - 8, shaftTop - 12, 2 * t.half + 16, 12, 5),
                      darker(main, 0.1), 1.2);
                setColour(cr, accent);
                const Joint m = legAt(leg, 217);
                star(cr, m.p, 6);
                break;
            }
            case Shoe::Heel:
                piece(cr, circle({foot.x + out * 4, foot.y + 7}, 3.4), accent, 0.8);
                break;
            case Shoe::Bunny:
                // The value e is both the sideways offset and, times 0.04, the tilt, so the ears
                // turn by 0.2 radians in opposite directions.
                for (double e : {-5.0, 5.0}) {
                    const Point ear{foot.x + out * 2 + e, foot.y + 18};
                    piece(cr, ellipse(ear, 3.6, 8, e * 0.04), main, 1.2);
                    setColour(cr, accent);
                    ellipse(ear, 1.6, 5.5, e * 0.04)(cr);
                    cairo_fill(cr);
                }
                setColour(cr, rgb(0x3A2430));
                circle({foot.x + out * 2 - 4, foot.y + 6}, 1.4)(cr);
                circle({foot.x + out * 2 + 4, foot.y + 6}, 1.4)(cr);
                cairo_fill(cr);
                break;
            case Shoe::Flat:
                piece(cr, ellipse({foot.x + out * 6, foot.y + 5}, 5, 3.2, tilt), accent, 1.0);
                break;
            default:
                break;
        }
    }
}

}  // namespace

// The numbers pair with the rows of kBottoms by position, 13 of each.
Category bottoms() {
    return {"dressup_bottom_",
            {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14},
            node::kBottom,
            [](cairo_t* cr, int i) { drawBottom(cr, kBottoms[i]); },
            [](int i) { return rgb(kBottoms[i].main); },
            {{322, 470}, {350, 470}, {318, 440}, {354, 440}, {336, 500}, {320, 420}, {326, 540}}};
}

// Ten numbers for ten rows: raising the count alone would let the index run past the table.
Category stockings() {
    return {"dressup_stocks_",
            oneTo(10),
            node::kStocks,
            [](cairo_t* cr, int i) { drawStocking(cr, kStockings[i]); },
            [](int i) { return rgb(kStockings[i].main); },
            {{320, 250}, {320, 262}, {320, 238}, {319, 274}, {360, 250}, {321, 225}, {322, 209}}};
}

// The lambdas capture nothing and read a table that lives as long as the program, so the Category
// stays usable after this returns.
Category shoes() {
    return {"dressup_shoes_",
            oneTo(15),
            node::kShoes,
            [](cairo_t* cr, int i) { drawShoe(cr, kShoes[i]); },
            [](int i) { return rgb(kShoes[i].main); },
            {{313, 161}, {310, 157}, {372, 159}, {320, 164}, {306, 159}, {322, 185}}};
}

}  // namespace dressup
