// Coats and jackets: two open front panels over whatever she wears, with long sleeves.
#include <cmath>

#include "dressup/Garment.h"
#include "dressup/Wardrobe.h"

namespace dressup {

namespace {

// Each coat has one trim. Some are drawn inside the switch in drawCoat, others before or after it,
// so a new value may need work in several places there.
enum class Trim { None, Buttons, Pockets, Fur, Belt, Quilt, Zip, Knit, Stars, Hood };

struct Coat {
    unsigned main, accent;
    // hem is the design height of the lower edge, so a smaller number means a longer coat; flare
    // is passed on to skirtEdge.
    double hem, flare;
    Trim trim;
    bool sleeves;
};

// The row index is the item index used for both drawing and main colour in coats(), so the row
// count must match the numbers listed there.
constexpr Coat kCoats[] = {
    {0xD62F45, 0xF5C542, 396, 16, Trim::Buttons, true},
    {0x5A8FD6, 0xF5C542, 548, 4, Trim::Pockets, true},
    {0xFFD23F, 0xFFFFFF, 428, 18, Trim::Hood, true},
    {0xA070E0, 0xFFFFFF, 480, 6, Trim::Knit, true},
    {0xC8925A, 0x7A4A2A, 371, 20, Trim::Belt, true},
    {0xFF7BB0, 0xFFFFFF, 520, 6, Trim::Quilt, true},
    {0x3E9B4F, 0xFFFFFF, 490, 6, Trim::Buttons, true},
    {0xB48CE0, 0xFFE066, 242, 80, Trim::Stars, false},
    {0x2C3A7A, 0xF5C542, 436, 12, Trim::Fur, true},
    {0xFF8A3D, 0xFFFFFF, 500, 6, Trim::Zip, true},
};

// One front panel: from the neck over the shoulder, down the side to the hem, and back up
// the open front.
Path panel(double side, const Coat& c) {
    std::vector<Point> pts;
    pts.push_back({kFaceX + side * 11, 726});
    // Walks down the side in steps of 6. Below y = 485 the body width is held at its value there,
    // and below 600 the wider of body and flared skirt line wins, so the panel never cuts inside
    // the body outline it follows.
    for (double y = 718; y > c.hem; y -= 6) {
        const double body = bodyHalf(std::max(y, 485.0)) + 5;
        const double half =
            y > 600
                ? body
                : std::max(body, std::abs(skirtEdge(600, c.hem, c.flare, y, side, 5).x - kFaceX));
        pts.push_back({kFaceX + side * half, y});
    }
    // The steps rarely land on the hem: for a hem of 396 the last one is at y = 400. The corner is
    // therefore worked out separately at the exact hem height.
    const double hemHalf = std::abs(skirtEdge(600, c.hem, c.flare, c.hem, side, 5).x - kFaceX);
    pts.push_back({kFaceX + side * std::max(hemHalf, bodyHalf(std::max(c.hem, 485.0)) + 5), c.hem});
    // The front edge is 16 from the centre at y = 640 and 22 at the hem for longer coats, so the
    // opening widens from 32 to 44.
    pts.push_back({kFaceX + side * (c.hem > 560 ? 16 : 22), c.hem});
    pts.push_back({kFaceX + side * 16, 640});
    return polygon(pts);
}

void drawCoat(cairo_t* cr, const Coat& c) {
    const Rgb main = rgb(c.main), accent = rgb(c.accent);
    // Sleeves go down first so that the front panels cover their tops.
    if (c.sleeves) {
        std::vector<Path> sleeves;
        for (const auto* arm : {&kArmL, &kArmR}) sleeves.push_back(sleeve(*arm, 0.95, 5));
        garment(cr, sleeves, main, nullptr);
    }
    // Drawn before the panels, which then overlap it and leave it showing behind the neck opening.
    if (c.trim == Trim::Hood || c.trim == Trim::Stars)
        piece(cr, ellipse({kFaceX, 728}, 40, 14), darker(main, 0.15));
    for (double side : {-1.0, 1.0}) {
        const Path p = panel(side, c);
        // The motif bounds are the same for both sides, so the pattern does not shift from one
        // panel to the other.
        const auto decorate = [&] {
            if (c.trim == Trim::Quilt)
                printMotif(cr, Motif::Stripes, darker(main, 0.1), 200, c.hem, 540, 740);
            if (c.trim == Trim::Stars)
                printMotif(cr, Motif::Stars, accent, 200, c.hem, 540, 740, 0.9);
            if (c.trim == Trim::Knit)
                printMotif(cr, Motif::Zigzag, lighter(main, 0.25), 200, c.hem, 540, 740, 0.7);
        };
        piece(cr, p, main, decorate);
        // Lapel.
        if (c.trim != Trim::Hood && c.trim != Trim::Zip && c.trim != Trim::Knit)
            piece(cr,
                  polygon({{kFaceX + side * 11, 726},
                           {kFaceX + side * 30, 712},
                           {kFaceX + side * 17, 660}}),
                  c.trim == Trim::Fur ? rgb(0xF4EEE6) : darker(main, 0.12), 1.6);
        const double edge = kFaceX + side * 19;
        switch (c.trim) {
            case Trim::Buttons:
                // The row ends at y = 500 at the lowest, so a coat with its hem at 396 keeps its
                // four buttons on the upper part.
                buttons(cr, edge + side * 4, 650, std::max(c.hem, 500.0), 4, accent);
                break;
            case Trim::Pockets:
                piece(cr, roundRect(kFaceX + side * 30 - 9, 650, 18, 16, 3), darker(main, 0.15),
                      1.4);
                buttons(cr, kFaceX + side * 30, 664, 658, 1, accent);
                break;
            case Trim::Fur: {
                std::vector<Path> tufts;
                // A tuft every 9 units down to the hem: a hem of 436 gives 32 on each side, the
                // last at y = 441.
                for (double y = 720; y > c.hem; y -= 9)
                    tufts.push_back(circle({kFaceX + side * 20, y}, 5.5));
                piece(cr, tufts, rgb(0xF4EEE6), 1.2);
                buttons(cr, kFaceX + side * 34, 640, 520, 3, accent);
                break;
            }
            case Trim::Zip:
                line(cr, {{edge - side * 2, 724}, {edge - side * 2, c.hem}}, accent, 2.2);
                break;
            case Trim::Hood:
                buttons(cr, edge + side * 4, 660, c.hem + 20, 4, accent);
                break;
            default:
                break;
        }
    }
    // Outside the loop over the sides, because the belt crosses both panels and the gap between
    // them and must lie on top. Its half width is one unit more than the panels' clearance of 5
    // over the body.
    if (c.trim == Trim::Belt) {
        const double h = bodyHalf(592) + 6;
        piece(cr, roundRect(kFaceX - h, 585, 2 * h, 13, 3), accent, 1.4);
        piece(cr, roundRect(kFaceX + 16, 583, 14, 17, 2), rgb(0xF5C542), 1.2);
    }
    if (c.trim == Trim::Stars) {  // the cape's clasp
        // The larger star in the outline colour leaves a rim around the smaller one on top.
        setColour(cr, outlineFor(accent));
        star(cr, {kFaceX, 716}, 10);
        setColour(cr, accent);
        star(cr, {kFaceX, 716}, 8.4);
    }
}

}  // namespace

// All coats share these probe points. They lie at several heights on both sides, so a trim that
// hides the main colour at one can leave it visible at another.
Category coats() {
    return {"dressup_coat_",
            oneTo(10),
            node::kCoat,
            [](cairo_t* cr, int i) { drawCoat(cr, kCoats[i]); },
            [](int i) { return rgb(kCoats[i].main); },
            {{302, 620},
             {370, 620},
             {298, 660},
             {374, 660},
             {306, 570},
             {366, 570},
             {262, 600},
             {300, 690}}};
}

}  // namespace dressup
