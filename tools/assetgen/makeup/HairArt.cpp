#include "makeup/HairArt.h"

#include <cmath>
#include <span>

#include "makeup/FaceModel.h"
#include "makeup/Features.h"
#include "makeup/HairKit.h"
#include "makeup/Ink.h"

namespace assetgen::makeup::hair {
namespace {

constexpr double kMid = face::kMidX;

// Behind every style but the trim, hair falls past the shoulders as long as the longest of
// the girls' own and wider than any of it, so that whichever style the child picks, none of
// her own long hair shows beside it; the styles with a fall of their own reach as far.
constexpr double kBackFallBottom = 226, kBackFallSpread = 80;

void longBangs(cairo_t* cr, const HairLook& look) {
    longFall(cr, look, 232, 40, Edge::Straight);
    clearHead(cr);
    cap(cr, look, false);
    straightBangs(cr, look, 652);
    clearEars(cr);
    shine(cr);
    // Drawn once, outside bothSides, so the bow sits on the right side of the picture alone.
    bow(cr, look.accent, 540, 704, 40, -0.5);
}

void pigtailLeft(cairo_t* cr, const HairLook& look) {
    cairo_move_to(cr, 246, 716);
    cairo_curve_to(cr, 190, 740, 120, 720, 108, 640);
    cairo_curve_to(cr, 96, 560, 120, 480, 150, 430);
    cairo_curve_to(cr, 156, 460, 162, 500, 176, 520);
    cairo_curve_to(cr, 170, 580, 200, 640, 240, 676);
    cairo_close_path(cr);
    fillHair(cr, look);
    strand(cr, look, 220, 704, 128, 520, -30);
    strand(cr, look, 200, 690, 150, 470, -16);
}

// Her own pigtails hang closer to her head than the pigtails of the tray, so that the back
// fall of every other style hides them, and as long as the character screen shows them.
constexpr Point kPigtailTie{246, 716};
struct Stretch {
    double x, y;
};
constexpr Stretch kTrayPigtail{1.0, 1.0};
constexpr Stretch kOwnPigtail{0.68, 1.45};

void pigtails(cairo_t* cr, const HairLook& look, Stretch stretch = kTrayPigtail) {
    bothSides(cr, kMid, [&] {
        cairo_save(cr);
        cairo_translate(cr, kPigtailTie.x, kPigtailTie.y);
        cairo_scale(cr, stretch.x, stretch.y);
        cairo_translate(cr, -kPigtailTie.x, -kPigtailTie.y);
        pigtailLeft(cr, look);
        cairo_restore(cr);
    });
    clearHead(cr);
    cap(cr, look, false);
    straightBangs(cr, look, 656);
    clearEars(cr);
    shine(cr);
    bothSides(cr, kMid, [&] { bobbles(cr, look.accent, 236, 706, 11); });
}

// Her own puffs sit a little smaller and nearer the crown than those of the tray.
struct Puff {
    // Centre and radius of the left top puff; the right one is its mirror image.
    double x, y, r;
};
constexpr Puff kTrayPuff{236, 744, 66};
constexpr Puff kOwnPuff{262, 748, 52};
// Beside her face her own curls tumble down to her shoulders, a cloud inside every style's
// back fall; the tray's puffs keep one curl a side.
constexpr Puff kTraySideCurls[] = {{212, 600, 36}};
constexpr Puff kOwnSideCurls[] = {{212, 600, 36}, {200, 524, 40}, {204, 446, 38}, {218, 372, 34}};

void curlyPuffs(cairo_t* cr, const HairLook& look, Puff top = kTrayPuff,
                std::span<const Puff> sides = kTraySideCurls) {
    bothSides(cr, kMid, [&] { puff(cr, look, top.x, top.y, top.r, true); });
    for (const Puff& side : sides)
        bothSides(cr, kMid, [&] { puff(cr, look, side.x, side.y, side.r, true); });
    clearHead(cr);
    cap(cr, look, false);
    curlyBangs(cr, look);
    clearEars(cr);
    bothSides(cr, kMid, [&] { bobbles(cr, look.accent, 278, 716, 10); });
}

void bob(cairo_t* cr, const HairLook& look) {
    cairo_move_to(cr, kMid, 786);
    cairo_curve_to(cr, 240, 786, 180, 700, 184, 580);
    cairo_curve_to(cr, 186, 500, 180, 450, 200, 420);
    cairo_curve_to(cr, 220, 400, 250, 410, 262, 424);
    cairo_line_to(cr, 510, 424);
    cairo_curve_to(cr, 522, 410, 552, 400, 572, 420);
    cairo_curve_to(cr, 592, 450, 586, 500, 588, 580);
    cairo_curve_to(cr, 592, 700, 532, 786, kMid, 786);
    cairo_close_path(cr);
    fillHair(cr, look);
    clearHead(cr);
    cap(cr, look, false);
    // Side locks in front of the face edge. They come after clearHead, which would otherwise take
    // them away with the back hair, and before clearEars, so that they too end round the ears.
    bothSides(cr, kMid, [&] {
        cairo_move_to(cr, 226, 680);
        cairo_curve_to(cr, 196, 620, 192, 520, 200, 440);
        cairo_curve_to(cr, 214, 420, 238, 420, 250, 432);
        cairo_curve_to(cr, 236, 500, 232, 600, 262, 690);
        cairo_close_path(cr);
        fillHair(cr, look);
        strand(cr, look, 226, 660, 218, 446, -6);
    });
    sweptBangs(cr, look);
    clearEars(cr);
    shine(cr);
    // A hair clip above the left eye.
    cairo_save(cr);
    cairo_translate(cr, 252, 676);
    cairo_rotate(cr, 0.6);
    roundedRectPath(cr, -20, -6, 40, 12, 6);
    fillOutlined(cr, look.accent, 2.0);
    starPath(cr, 0, 0, 7, 3, 5, kTipUpInDesign);
    setColour(cr, rgb(0xFFFFFF));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Six petals 60 degrees apart, their centres 0.62 r from the middle. For r = 18 that is 11.2, and
// with a petal radius of 7.6 the flower reaches 18.7, slightly past r. Neighbouring petals
// overlap, hence the single outline round their union, and the centre disc of 0.35 r covers the
// gap they leave inside.
void daisy(cairo_t* cr, Rgb petal, double x, double y, double r) {
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + 0.2;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + r * 0.62 * std::cos(a), y + r * 0.62 * std::sin(a), r * 0.42, 0,
                  2 * M_PI);
    }
    fillUnionOutlined(cr, petal, 2.0);
    cairo_arc(cr, x, y, r * 0.35, 0, 2 * M_PI);
    fillOutlined(cr, rgb(0xFFC93C), 1.6);
}

void longWaves(cairo_t* cr, const HairLook& look) {
    longFall(cr, look, kBackFallBottom, kBackFallSpread, Edge::Wavy);
    clearHead(cr);
    cap(cr, look, true);
    curtainBangs(cr, look);
    clearEars(cr);
    shine(cr);
    daisy(cr, look.accent, 226, 654, 18);
    daisy(cr, rgb(0xFFB3D1), 248, 684, 12);
}

void sidePonytail(cairo_t* cr, const HairLook& look) {
    cairo_move_to(cr, kMid, 786);
    cairo_curve_to(cr, 250, 786, 190, 700, 192, 560);
    cairo_line_to(cr, 580, 560);
    cairo_curve_to(cr, 582, 700, 522, 786, kMid, 786);
    cairo_close_path(cr);
    fillHair(cr, look);
    clearHead(cr);
    cap(cr, look, false);
    sweptBangs(cr, look);
    clearEars(cr);
    // The ponytail, tied at the right and falling over the shoulder.
    cairo_move_to(cr, 536, 676);
    // One-sided, so not mirrored. The tail passes over the right ear and must follow clearEars, or
    // a piece would be cut out of it; the bow drawn last covers its root.
    cairo_curve_to(cr, 620, 700, 676, 630, 664, 540);
    cairo_curve_to(cr, 654, 470, 684, 390, 640, 290);
    cairo_curve_to(cr, 626, 320, 600, 330, 590, 360);
    cairo_curve_to(cr, 570, 420, 590, 470, 568, 540);
    cairo_curve_to(cr, 560, 600, 552, 640, 536, 676);
    cairo_close_path(cr);
    fillHair(cr, look);
    strand(cr, look, 586, 660, 630, 330, 24);
    strand(cr, look, 616, 650, 648, 400, 14);
    strand(cr, look, 570, 600, 606, 370, 10);
    shine(cr);
    bow(cr, look.accent, 560, 680, 48, 0.4);
}

void spaceBuns(cairo_t* cr, const HairLook& look) {
    // The buns come first, so that the head hair, which rises to y 786, overlaps their lower part.
    bothSides(cr, kMid, [&] { puff(cr, look, 262, 768, 48, false); });
    cairo_move_to(cr, kMid, 786);
    cairo_curve_to(cr, 250, 786, 190, 700, 194, 560);
    cairo_curve_to(cr, 196, 530, 204, 520, 232, 520);
    cairo_line_to(cr, 540, 520);
    cairo_curve_to(cr, 568, 520, 576, 530, 578, 560);
    cairo_curve_to(cr, 582, 700, 522, 786, kMid, 786);
    cairo_close_path(cr);
    fillHair(cr, look);
    clearHead(cr);
    cap(cr, look, false);
    straightBangs(cr, look, 662);
    clearEars(cr);
    shine(cr);
    bothSides(cr, kMid, [&] {
        cairo_save(cr);
        cairo_translate(cr, 286, 734);
        cairo_rotate(cr, -0.7);
        cairo_scale(cr, 1.0, 0.45);
        cairo_arc(cr, 0, 0, 26, 0, 2 * M_PI);
        // Restoring before the fill keeps the squashed, rotated path but draws its outline with an
        // even width.
        cairo_restore(cr);
        fillOutlined(cr, look.accent, 2.0);
    });
}

void braidLeft(cairo_t* cr, const HairLook& look) {
    // Six tilted ovals step down from y 470 to 335, swinging 4 to either side of x 232. Each is
    // about 33 high after the tilt against a step of 27, so neighbours overlap and no gap opens; a
    // larger step needs larger ovals.
    for (int i = 0; i < 6; ++i) {
        const double y = 470 - i * 27.0;
        const double x = 232 + (i % 2 == 0 ? -4 : 4);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i % 2 == 0 ? 0.5 : -0.5);
        cairo_scale(cr, 1.0, 0.78);
        cairo_arc(cr, 0, 0, 20, 0, 2 * M_PI);
        cairo_restore(cr);
        fillHair(cr, look);
    }
    cairo_move_to(cr, 232, 318);
    cairo_curve_to(cr, 210, 300, 214, 296, 222, 296);
    cairo_line_to(cr, 242, 296);
    cairo_curve_to(cr, 250, 296, 254, 300, 232, 318);
    cairo_close_path(cr);
    fillHair(cr, look);
    // Covers the joint between the last oval, ending near y 318, and the tuft that starts there.
    bobbles(cr, look.accent, 232, 322, 7);
}

void braids(cairo_t* cr, const HairLook& look) {
    cairo_move_to(cr, kMid, 786);
    cairo_curve_to(cr, 250, 786, 190, 700, 194, 560);
    cairo_curve_to(cr, 196, 520, 210, 490, 232, 486);
    cairo_line_to(cr, 540, 486);
    cairo_curve_to(cr, 562, 490, 576, 520, 578, 560);
    cairo_curve_to(cr, 582, 700, 522, 786, kMid, 786);
    cairo_close_path(cr);
    fillHair(cr, look);
    clearHead(cr);
    cap(cr, look, true);
    curtainBangs(cr, look);
    clearEars(cr);
    // The plaits hang across the edge of the face, so they have to follow both clearing steps.
    bothSides(cr, kMid, [&] { braidLeft(cr, look); });
    shine(cr);
}

void rainbowCurls(cairo_t* cr, const HairLook& look) {
    longFall(cr, look, kBackFallBottom, kBackFallSpread, Edge::Curly);
    clearHead(cr);
    cap(cr, look, false);
    curlyBangs(cr, look);
    clearEars(cr);
    cairo_save(cr);
    starPath(cr, 536, 690, 22, 10, 5, kTipUpInDesign + 0.2);
    fillRadial(cr, 530, 696, 26, lighter(look.accent, 0.5), look.accent);
    outline(cr, 2.0);
    cairo_restore(cr);
    sparkle(cr, 250, 700, 8);
}

// Each girl's own hair already has its bow or ties: the first layer adds only a shine.
void ownTrim(cairo_t* cr, const HairLook&) {
    shine(cr);
}

void drawCut(cairo_t* cr, const HairLook& look) {
    // There is no default, so a new HairCut needs its own case here; without one it would draw
    // nothing.
    switch (look.cut) {
        case HairCut::OwnTrim:
            return ownTrim(cr, look);
        case HairCut::LongBangs:
            return longBangs(cr, look);
        case HairCut::Pigtails:
            return pigtails(cr, look);
        case HairCut::CurlyPuffs:
            return curlyPuffs(cr, look);
        case HairCut::Bob:
            return bob(cr, look);
        case HairCut::LongWaves:
            return longWaves(cr, look);
        case HairCut::SidePonytail:
            return sidePonytail(cr, look);
        case HairCut::SpaceBuns:
            return spaceBuns(cr, look);
        case HairCut::Braids:
            return braids(cr, look);
        case HairCut::RainbowCurls:
            return rainbowCurls(cr, look);
    }
}

HairCut ownCut(const Girl& who) {
    switch (who.style) {
        case HairStyle::TwinPigtails:
            return HairCut::Pigtails;
        case HairStyle::CurlyPuffs:
            return HairCut::CurlyPuffs;
        // Leaves the switch for the final return, which also gives any unlisted style the long
        // bangs.
        case HairStyle::LongStraightBangs:
            break;
    }
    return HairCut::LongBangs;
}

// Width of the stroke round the face mask; half of it, 3 units, lies outside the face.
constexpr double kFringeOverlap = 6.0;

Edge backFallEdge(HairCut cut) {
    switch (cut) {
        case HairCut::RainbowCurls:
            return Edge::Curly;
        case HairCut::CurlyPuffs:  // waves alternate outwards and in on both sides alike
        case HairCut::LongWaves:
            return Edge::Wavy;
        default:
            return Edge::Straight;
    }
}

// A style drawn on its own, so that what it clears (the face under its back hair) clears
// nothing drawn before it.
void asLayer(cairo_t* cr, const HairLook& look, bool withVolume) {
    cairo_push_group(cr);
    if (withVolume) {
        longFall(cr, look, kBackFallBottom, kBackFallSpread, backFallEdge(look.cut));
        volume(cr, look);
    }
    drawCut(cr, look);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Under a style's own fringe, the three girls' fringes in its colours, so that where it
// parts or sweeps aside, the forehead shows its hair and not a girl's own. They reach a
// little past the face, under the style's hair, so no seam opens where the two meet.
void ownFringesIn(cairo_t* cr, const HairLook& look) {
    cairo_push_group(cr);
    for (const Girl* girl : kGirls) {
        // Takes the cut of each girl but the colours of the chosen look, at tray size and without
        // volume. The inner group matters: the clearing of one girl's cut would otherwise wipe out
        // the fringe drawn before it.
        asLayer(cr, {ownCut(*girl), look.hair, look.shade, look.accent}, false);
    }
    cairo_pattern_t* fringes = cairo_pop_group(cr);
    cairo_push_group(cr);
    shape::faceOutline(cr);
    // The colour is irrelevant, since cairo_mask reads just the alpha; the shape has to be opaque.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, kFringeOverlap);
    cairo_stroke(cr);
    cairo_pattern_t* face = cairo_pop_group(cr);
    cairo_set_source(cr, fringes);
    cairo_mask(cr, face);
    cairo_pattern_destroy(face);
    cairo_pattern_destroy(fringes);
}

}  // namespace

void drawStyle(cairo_t* cr, const HairLook& look) {
    // The first layer lies over her own hair, so it must stay a bare shine: fringes or volume here
    // would cover that hair.
    if (look.cut == HairCut::OwnTrim) return drawCut(cr, look);
    ownFringesIn(cr, look);
    asLayer(cr, look, true);
}

// Her image and the hair layers lie on pixel grids a fraction of a pixel apart: round the
// ears, where every style's hair ends too, hers stops a pixel earlier.
constexpr double kOwnEarMargin = 1.5;

void drawOwn(cairo_t* cr, const Girl& who) {
    switch (who.style) {
        case HairStyle::LongStraightBangs:
            longBangs(cr, {HairCut::LongBangs, who.hair, who.hairShade, kHairs[0].accent});
            break;
        case HairStyle::TwinPigtails:
            pigtails(cr, {HairCut::Pigtails, who.hair, who.hairShade, kHairs[1].accent},
                     kOwnPigtail);
            break;
        case HairStyle::CurlyPuffs:
            curlyPuffs(cr, {HairCut::CurlyPuffs, who.hair, who.hairShade, kHairs[2].accent},
                       kOwnPuff, kOwnSideCurls);
            break;
    }
    clearEars(cr, kOwnEarMargin);
}

// The outline of the round and the back fall together, without the seam where they overlap:
// both stroked, then their insides cleared, which leaves the outer half of the line.
void outlineVolume(cairo_t* cr) {
    constexpr double kOutlineWidth = 3.0;
    const auto both = [cr] {
        cairo_new_path(cr);
        volumePath(cr);
        longFallPath(cr, kBackFallBottom, kBackFallSpread, Edge::Straight);
    };
    cairo_push_group(cr);
    both();
    outline(cr, 2 * kOutlineWidth, 0.55);
    both();
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

}  // namespace assetgen::makeup::hair
