/*
 * Turns the figure's joints and half-widths into garment shapes and paints them. The shape
 * builders work out their points when called and hand back a Path, a closure that lays the outline
 * down whenever it is given a context, so one shape can be cut out and then stroked. A neckline
 * takes two calls with the same Neck: one supplies the cloth, the other the openings to cut from
 * it during painting. Skirts and their trims share one edge function, so equal measures put both
 * on the same line.
 */
#include "dressup/Garment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dressup {

namespace {
constexpr double kPi = std::numbers::pi;
}

// Works on a grid 22 * scale apart, with odd rows shifted half a step so the motifs sit in a brick
// pattern. Bars and zigzags match no case in the grid loop and are drawn by the blocks after it.
// Nothing here clips to the box: a motif centred on its edge spills over, so the caller's clip
// decides where the print ends. The scale must be above zero or the loops would not advance.
void printMotif(cairo_t* cr, Motif motif, Rgb ink, double x0, double y0, double x1, double y1,
                double scale) {
    setColour(cr, ink);
    const double step = 22 * scale;
    int row = 0;
    for (double y = y0; y <= y1; y += step, ++row) {
        const double shift = (row % 2) * step / 2;
        for (double x = x0 + shift; x <= x1; x += step) {
            const Point p{x, y};
            switch (motif) {
                case Motif::Dots:
                    circle(p, 3.2 * scale)(cr);
                    cairo_fill(cr);
                    break;
                case Motif::Hearts:
                    heart(cr, p, 4.2 * scale);
                    break;
                case Motif::Stars:
                    star(cr, p, 4.8 * scale);
                    break;
                case Motif::Flowers:
                    flower(cr, p, 6 * scale, ink, rgb(0xFFE066));
                    setColour(cr, ink);
                    break;
                default:
                    break;
            }
        }
    }
    if (motif == Motif::Stripes || motif == Motif::Checks) {
        for (double y = y0; y <= y1; y += step) {
            cairo_rectangle(cr, x0 - step, y, x1 - x0 + 2 * step, 6 * scale);
            cairo_fill(cr);
        }
    }
    if (motif == Motif::Columns || motif == Motif::Checks) {
        cairo_save(cr);
        // Only the upright bars of a check are thinned; where they cross the level bars, ink lies
        // on the same ink, so the crossings keep the full colour.
        if (motif == Motif::Checks) setColour(cr, ink, 0.55);
        for (double x = x0; x <= x1; x += step) {
            cairo_rectangle(cr, x, y0 - step, 6 * scale, y1 - y0 + 2 * step);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    if (motif == Motif::Zigzag) {
        cairo_set_line_width(cr, 3 * scale);
        for (double y = y0; y <= y1; y += step * 1.4) {
            // With the path emptied there is no current point, so the first cairo_line_to starts
            // the line instead of joining it to the row before.
            cairo_new_path(cr);
            for (double x = x0 - step; x <= x1 + step; x += 8 * scale)
                cairo_line_to(
                    cr, x, y + ((static_cast<int>((x - x0) / (8 * scale)) % 2) ? 5 : -5) * scale);
            cairo_stroke(cr);
        }
    }
}

double sleeveLength(Sleeve s) {
    switch (s) {
        case Sleeve::Cap:
            return 0.16;
        case Sleeve::Short:
            return 0.3;
        case Sleeve::Puff:
            return 0.25;
        case Sleeve::Elbow:
            return 0.55;
        case Sleeve::Long:
            return 0.97;
        default:
            return 0;
    }
}

Path sleeve(std::span<const Joint> arm, double length, double extra) {
    return limb(arm, {0, length, extra, false, true});
}

// The top edge depends on the neck: 680 for strapless, 684 plus a band for a halter, and 723 for
// the rest, which get their neckline from neckOpening.
Path bodice(Neck neck, double yBottom, double extra) {
    switch (neck) {
        case Neck::Strapless:
            return torso(680, yBottom, extra);
        case Neck::Halter: {
            const Path body = torso(684, yBottom, extra);
            return [=](cairo_t* cr) {
                body(cr);
                // The halter band rises to the back of the neck.
                polygon({{kFaceX - 30, 684},
                         {kFaceX - 12, 742},
                         {kFaceX + 12, 742},
                         {kFaceX + 30, 684}})(cr);
            };
        }
        default:
            return torso(723, yBottom, extra);
    }
}

// Openings reach higher than the cloth so that no strip is left across the neck: the crew ellipse
// spans 715 to 739 over a bodice ending at 723. The halter's cut, up to 745, passes its band's top
// at 742 and leaves a strap on each side.
std::vector<Path> neckOpening(Neck neck) {
    switch (neck) {
        case Neck::Crew:
            return {ellipse({kFaceX, 727}, 14, 12)};
        case Neck::Scoop:
            return {ellipse({kFaceX, 725}, 22, 22)};
        case Neck::Vee:
            return {polygon({{kFaceX - 17, 730}, {kFaceX, 688}, {kFaceX + 17, 730}})};
        case Neck::Boat:
            return {ellipse({kFaceX, 729}, 28, 8)};
        case Neck::Halter:
            return {polygon({{kFaceX - 9, 745},
                             {kFaceX - 10, 700},
                             {kFaceX, 690},
                             {kFaceX + 10, 700},
                             {kFaceX + 9, 745}})};
        default:
            return {};
    }
}

// For example, with the hem at 323, extra 2 and flare 20, the right leg's outer side is 44 from
// the centre line. The hip half-width is 48 + 2 = 50, more than 44 + 2, so the hem half-width is
// 50 + 20 = 70. Halfway down, at y 414, it is 60.
Point skirtEdge(double yTop, double yHem, double flare, double y, double side, double extra) {
    // Down to the hips the skirt follows the body; from there a straight flare to the hem, wide
    // enough to clear the leg at the hem (the legs are straight, so it clears them all along).
    const double hip = std::min(kHipY, yTop);
    if (y >= hip) return {kFaceX + side * (bodyHalf(y) + extra), y};
    // The leg joints start at 482, so a shorter skirt is measured against the leg's top.
    const Joint leg =
        legAt(side < 0 ? std::span<const Joint>(kLegL) : std::span<const Joint>(kLegR),
              std::min(yHem, 482.0));
    const double legOuter =
        side < 0 ? kFaceX - (leg.p.x - leg.half) : (leg.p.x + leg.half) - kFaceX;
    const double hipHalf = bodyHalf(hip) + extra;
    const double hemHalf = std::max(legOuter + extra, hipHalf) + flare;
    // Clamping keeps the hem's width for a trim placed slightly below the hem.
    const double u = std::clamp((hip - y) / (hip - yHem), 0.0, 1.0);
    return {kFaceX + side * (hipHalf + (hemHalf - hipHalf) * u), y};
}

Path skirt(double yTop, double yHem, double flare, Hem hem, double extra) {
    std::vector<Point> left, right, hemLine;
    for (double y = yTop; y > yHem; y -= 5) {
        left.push_back(skirtEdge(yTop, yHem, flare, y, -1, extra));
        right.push_back(skirtEdge(yTop, yHem, flare, y, 1, extra));
    }
    const Point l = skirtEdge(yTop, yHem, flare, yHem, -1, extra);
    const Point r = skirtEdge(yTop, yHem, flare, yHem, 1, extra);
    // One repeat of the hem pattern is about 14 units wide, with at least six repeats, and four
    // samples each: a hem 140 wide gets 10 repeats and 41 points. The samples fall on phases 0,
    // 0.25, 0.5 and 0.75, enough to catch both peaks of a ruffle and the tip of a zigzag.
    const int n = std::max(6, static_cast<int>((r.x - l.x) / 14));
    for (int i = 0; i <= n * 4; ++i) {
        const double u = i / (n * 4.0);
        const double x = l.x + (r.x - l.x) * u;
        double y = yHem - 6 * std::sin(u * kPi);  // a hem curves softly around the legs
        const double phase = std::fmod(u * n, 1.0);
        switch (hem) {
            case Hem::Scallops:
                y -= 6 * std::sin(phase * kPi);
                break;
            case Hem::Zigzag:
                y -= 8 * (phase < 0.5 ? phase * 2 : 2 - phase * 2);
                break;
            case Hem::Ruffle:
                y -= 4 * std::abs(std::sin(phase * 2 * kPi));
                break;
            case Hem::Tutu:
                y -= 10 * std::abs(std::sin(phase * kPi));
                break;
            default:
                break;
        }
        hemLine.push_back({x, y});
    }
    // Down the left side, along the hem and back up the right side makes a single loop; reversing
    // the right side is what keeps the outline from crossing itself.
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (const Point& p : left) cairo_line_to(cr, p.x, p.y);
        for (const Point& p : hemLine) cairo_line_to(cr, p.x, p.y);
        for (size_t i = right.size(); i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
        cairo_close_path(cr);
    };
}

Path trouserLeg(std::span<const Joint> leg, double yHem, double extra, double flare) {
    const double t1 = fractionAtY(leg, yHem);
    std::vector<Joint> j;
    for (int i = 0; i <= 8; ++i) {
        // The leg is resampled into nine joints because the flare grows with the cube of the
        // distance, which its few original joints could not show. A flare of 16 adds 2 halfway
        // down, 6.75 at three quarters and 16 at the hem.
        Joint s = along(leg, t1 * i / 8);
        s.half += extra + flare * std::pow(i / 8.0, 3);
        j.push_back(s);
    }
    // Start a little above the hip so the leg joins the seat without a gap.
    j.front().p.y += 10;
    return limb(j, {0, 1, 0, true, true});
}

void garment(cairo_t* cr, std::span<const Path> shapes, Rgb fill,
             const std::function<void()>& decorate, std::span<const Path> openings) {
    if (openings.empty()) {
        piece(cr, shapes, fill, decorate);
        return;
    }
    // The group keeps CLEAR from erasing the body already painted underneath. It also saves the
    // drawing state, so the operators set below end with it.
    cairo_push_group(cr);
    piece(cr, shapes, fill, decorate);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const Path& o : openings) {
        o(cr);
        cairo_fill(cr);
    }
    // ATOP paints only where cloth remains, so the half of each stroke that falls inside the hole
    // disappears and the bare neck gets no line.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setColour(cr, outlineFor(fill));
    cairo_set_line_width(cr, 4.8);
    for (const Path& o : openings) {
        o(cr);
        cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_rectangle(cr, 0, 0, 768, 1024);  // painting a group is unbounded
    cairo_fill(cr);
}

// Each button sits in the middle of one of `count` equal slots, clear of both ends: three between
// 60 and 0 land at 50, 30 and 10. A count of zero draws nothing.
void buttons(cairo_t* cr, double x, double yTop, double yBottom, int count, Rgb colour) {
    for (int i = 0; i < count; ++i) {
        const double y = yTop - (yTop - yBottom) * (i + 0.5) / count;
        piece(cr, circle({x, y}, 3.2), colour, 1.0);
    }
}

}  // namespace dressup
