/*
 * Paints the complete girl without her towel, from back to front, so that each part hides the
 * unfinished edges of those before it. drawSpaGirl sets the order: hair, neck, robe and ears come
 * first, then the face skin, and last the features shared with the overlay layers. The hair style
 * selects the hair shapes and the robe colour, while the other helpers take their colours from the
 * Girl. Most shapes are written for the left side and mirrored for the right. The helpers share
 * the cairo context, so a path or clip left behind by one would affect the next.
 */
#include "spa/GirlArt.h"

#include <cmath>
#include <initializer_list>

#include "spa/FaceFeatures.h"
#include "spa/FaceModel.h"
#include "spa/Paint.h"

namespace assetgen::spa {

namespace {

using face::kMidX;
using face::mirror;

// Each girl's bathrobe has her own pastel.
Rgb robeColour(const Girl& girl) {
    switch (girl.style) {
        case HairStyle::LongStraightBangs:
            return rgb(0xBFE2F7);
        case HairStyle::TwinPigtails:
            return rgb(0xD9CCF6);
        case HairStyle::CurlyPuffs:
            return rgb(0xC4EDD3);
    }
    // Reached only by a style without a case above, which then gets a white robe.
    return rgb(0xFFFFFF);
}

// Offsets are centred on the line between the two points: a count of 4 with a spread of 14 gives
// -21, -7, 7 and 21. That set is symmetric, so mirrored end points give mirrored strands. One
// stroke paints them all, so crossings do not darken.
void hairStrands(cairo_t* cr, const Girl& girl, Point from, Point to, int count, double spread) {
    for (int i = 0; i < count; ++i) {
        const double off = (i - (count - 1) / 2.0) * spread;
        cairo_move_to(cr, from.x + off, from.y);
        cairo_curve_to(cr, from.x + off * 1.2, (from.y * 2 + to.y) / 3, to.x + off * 1.1,
                       (from.y + to.y * 2) / 3, to.x + off, to.y);
    }
    setColour(cr, girl.hairShade, 0.55);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// Dolly's hair behind her neck, seen between the neck and the long locks.
void longHairBack(cairo_t* cr, const Girl& girl) {
    cairo_move_to(cr, 230, 640);
    cairo_line_to(cr, 552, 640);
    curve(cr, {560, 500}, {560, 330}, {540, 230});
    cairo_line_to(cr, 242, 230);
    curve(cr, {222, 330}, {222, 500}, {230, 640});
    cairo_close_path(cr);
    setColour(cr, darker(girl.hair, 0.1));
    cairo_fill(cr);
}

// Dolly: long straight golden hair falling from under the towel onto her shoulders.
void longHair(cairo_t* cr, const Girl& girl) {
    for (int side = 0; side < 2; ++side) {
        auto p = [&](double x, double y) { return side == 0 ? Point{x, y} : mirror({x, y}); };
        const Point a = p(250, 660), b = p(196, 620), c = p(172, 400), d = p(150, 205);
        // The lock starts at y 660, above the towel's lower edge (636 at its highest), so the
        // towel layer hides the flat top. Its inner edge runs up to x 300, well inside the face,
        // and is covered when faceSkin paints later.
        cairo_move_to(cr, a.x, a.y);
        curve(cr, p(226, 650), b, b);
        curve(cr, p(182, 560), p(176, 470), c);
        curve(cr, p(166, 320), p(150, 250), d);
        // soft rounded tips
        curve(cr, p(150, 178), p(194, 166), p(206, 188));
        curve(cr, p(214, 168), p(240, 168), p(246, 190));
        curve(cr, p(254, 172), p(280, 176), p(284, 206));
        curve(cr, p(286, 280), p(288, 340), p(292, 420));
        curve(cr, p(298, 520), p(300, 600), p(300, 660));
        cairo_close_path(cr);
        fillGradientOutlined(cr, lighter(girl.hair, 0.15), girl.hair, 650, 190);
        hairStrands(cr, girl, p(222, 600), p(214, 215), 4, 14);
        gloss(cr, p(200, 450).x, 450, 7, 60, 0.35);
    }
}

void pigtail(cairo_t* cr, const Girl& girl, int side) {
    auto p = [&](double x, double y) { return side == 0 ? Point{x, y} : mirror({x, y}); };
    const Point root = p(182, 650);
    cairo_move_to(cr, root.x, root.y);
    curve(cr, p(120, 690), p(78, 600), p(96, 540));
    curve(cr, p(106, 500), p(128, 470), p(116, 430));
    curve(cr, p(146, 452), p(150, 500), p(142, 540));
    curve(cr, p(136, 580), p(160, 610), p(196, 618));
    cairo_close_path(cr);
    fillGradientOutlined(cr, lighter(girl.hair, 0.12), girl.hair, 690, 430);
    // Mirroring changes only x, so the y values can be written directly.
    cairo_move_to(cr, p(160, 640).x, 640);
    cairo_curve_to(cr, p(112, 630).x, 630, p(104, 560).x, 560, p(124, 500).x, 500);
    cairo_move_to(cr, p(168, 622).x, 622);
    cairo_curve_to(cr, p(128, 610).x, 610, p(124, 560).x, 560, p(134, 520).x, 520);
    setColour(cr, girl.hairShade, 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    gloss(cr, p(108, 590).x, 590, 6, 22, 0.35);
    // hair tie: a little bobble in mint
    const Point tie = p(176, 638);
    // Drawn last, so that the bobble covers the root of the pigtail.
    circlePath(cr, tie.x, tie.y, 14);
    fillOutlined(cr, rgb(0x8FE3C8), 2.5);
    // The offset to the left is not mirrored: both bobbles are lit from the same upper left.
    gloss(cr, tie.x - 4, tie.y + 5, 5, 4, 0.8);
}

// Pinky: two pink pigtails sticking out under the towel, and short side locks.
void pigtails(cairo_t* cr, const Girl& girl) {
    for (int side = 0; side < 2; ++side) {
        auto p = [&](double x, double y) { return side == 0 ? Point{x, y} : mirror({x, y}); };
        cairo_move_to(cr, p(250, 640).x, 640);
        curve(cr, p(214, 630), p(206, 540), p(214, 470));
        curve(cr, p(236, 480), p(250, 500), p(262, 520));
        cairo_line_to(cr, p(270, 640).x, 640);
        cairo_close_path(cr);
        fillOutlined(cr, girl.hair);
        pigtail(cr, girl, side);
    }
}

// The bumps sit on a ring at 0.72 r. Neighbours are about 0.41 r apart, so radii of at least 0.3 r
// overlap and leave no gaps; the largest, 0.36 r, reach out to 1.08 r.
void curlPuffPath(cairo_t* cr, Point c, double r, const double (&bumps)[11]) {
    circlePath(cr, c.x, c.y, r * 0.8);
    for (int i = 0; i < 11; ++i) {
        const double a = i * 2 * M_PI / 11;
        circlePath(cr, c.x + std::cos(a) * r * 0.72, c.y + std::sin(a) * r * 0.72, r * bumps[i]);
    }
}

// A round puff of curls: one outline around the whole cloud, then soft curl marks.
void curlPuff(cairo_t* cr, const Girl& girl, Point c, double r, Rng& rng) {
    // The radii are drawn once and kept, because the outline and the fill below must trace exactly
    // the same cloud.
    double bumps[11];
    for (double& b : bumps) b = rng.range(0.3, 0.36);
    curlPuffPath(cr, c, r, bumps);
    // The stroke comes before the fill. It also draws the circles' inner arcs, which the fill then
    // hides together with the inner half of the line, leaving a rim 3 wide around the cloud.
    setColour(cr, kOutline, 0.6);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    curlPuffPath(cr, c, r, bumps);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(c.x - r * 0.3, c.y + r * 0.3, r * 0.1, c.x, c.y, r * 1.1);
    const Rgb light = lighter(girl.hair, 0.18);
    addStop(p, 0, light);
    addStop(p, 1, girl.hairShade);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(p);
    const Rgb curlLight = lighter(girl.hair, 0.35);
    for (int i = 0; i < 9; ++i) {
        const double a = rng.range(0, 2 * M_PI), d = rng.range(0.15, 0.75) * r;
        const double x = c.x + std::cos(a) * d, y = c.y + std::sin(a) * d;
        const double start = rng.range(0, 2 * M_PI);
        // Without a new sub-path, cairo_arc would join each mark to the previous one with a
        // straight line. An arc of 4.2 radians is about 240 degrees, so each curl stays open.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, rng.range(5, 8), start, start + 4.2);
    }
    setColour(cr, curlLight, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Sweety: two round curly puffs at the sides and curly side locks.
void curlyPuffs(cairo_t* cr, const Girl& girl) {
    // Both puffs draw from one generator in turn, so they differ from each other. Changing how
    // many numbers curlPuff takes also changes the right puff.
    Rng rng(0x5EE7);
    for (int side = 0; side < 2; ++side) {
        const Point c = side == 0 ? Point{158, 612} : mirror({158, 612});
        curlPuff(cr, girl, c, 66, rng);
    }
}

// A style without a case here gets no side hair at all.
void sideLocksBehind(cairo_t* cr, const Girl& girl) {
    switch (girl.style) {
        case HairStyle::LongStraightBangs:
            longHair(cr, girl);
            break;
        case HairStyle::TwinPigtails:
            pigtails(cr, girl);
            break;
        case HairStyle::CurlyPuffs:
            curlyPuffs(cr, girl);
            break;
    }
}

// The neck's flat top at y 380 lies above the chin at 328, where the face later covers it.
void neckAndShouldersPath(cairo_t* cr) {
    cairo_move_to(cr, 344, 380);
    cairo_line_to(cr, 342, 262);
    curve(cr, {330, 236}, {230, 228}, {150, 196});
    curve(cr, {118, 180}, {100, 120}, {94, -8});
    cairo_line_to(cr, mirror({94, -8}).x, -8);
    curve(cr, mirror({100, 120}), mirror({118, 180}), mirror({150, 196}));
    curve(cr, mirror({230, 228}), mirror({330, 236}), mirror({342, 262}));
    cairo_line_to(cr, mirror({344, 380}).x, 380);
    cairo_close_path(cr);
}

void neckAndShoulders(cairo_t* cr, const Girl& girl) {
    neckAndShouldersPath(cr);
    setColour(cr, girl.skin);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // shadow under the chin
    cairo_save(cr);
    // The squashed spot is 70 wide and 35 high to each side of y 330. The face hides most of its
    // upper half, so the shadow shows below the chin.
    cairo_translate(cr, kMidX, 330);
    cairo_scale(cr, 1.0, 0.5);
    softSpot(cr, 0, 0, 70, girl.skinShade, 0.7);
    cairo_restore(cr);
    // collarbones
    cairo_move_to(cr, 300, 214);
    cairo_curve_to(cr, 330, 206, 352, 204, 372, 208);
    cairo_move_to(cr, mirror({300, 214}).x, 214);
    cairo_curve_to(cr, mirror({330, 206}).x, 206, mirror({352, 204}).x, 204, mirror({372, 208}).x,
                   208);
    setColour(cr, girl.skinShade, 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The clip consumed the path, so it is built again. Stroking after the restore keeps the full
    // width of the line.
    neckAndShouldersPath(cr);
    outline(cr, 3);
}

// The left panel reaches x 420 at the crossing, 29 past the middle, and the right one mirrors it
// to 362, so the two overlap.
void robePanelPath(cairo_t* cr, int side) {
    auto p = [&](double x, double y) { return side == 0 ? Point{x, y} : mirror({x, y}); };
    const Point neck = p(318, 234), cross = p(420, 100), bottom = p(430, -10);
    cairo_move_to(cr, neck.x, neck.y);
    curve(cr, p(350, 190), p(392, 140), cross);
    cairo_line_to(cr, bottom.x, bottom.y);
    cairo_line_to(cr, p(84, -10).x, -10);
    curve(cr, p(90, 110), p(106, 178), p(148, 202));
    curve(cr, p(210, 232), p(280, 240), neck);
    cairo_close_path(cr);
}

void robePanel(cairo_t* cr, Rgb colour, int side) {
    auto p = [&](double x, double y) { return side == 0 ? Point{x, y} : mirror({x, y}); };
    robePanelPath(cr, side);
    fillVertical(cr, lighter(colour, 0.35), colour, 240, 0);
    // Any path left by fillVertical would become part of the clip below, so it is dropped first.
    cairo_new_path(cr);
    cairo_save(cr);
    robePanelPath(cr, side);
    cairo_clip(cr);
    // shawl collar band along the opening
    cairo_move_to(cr, p(262, 236).x, 236);
    curve(cr, p(330, 220), p(372, 150), p(402, 96));
    cairo_line_to(cr, p(408, -10).x, -10);
    setColour(cr, lighter(colour, 0.55), 1);
    cairo_set_line_width(cr, 30);
    cairo_stroke_preserve(cr);
    setColour(cr, darker(colour, 0.12), 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // terry towelling texture
    Rng rng(side == 0 ? 0xA11u : 0xB22u);
    for (int i = 0; i < 70; ++i) {
        const Point d = p(rng.range(100, 320), rng.range(10, 200));
        circlePath(cr, d.x, d.y, 1.6);
    }
    // One fill for all the dots keeps overlapping ones from getting darker. Dots outside the panel
    // are clipped away.
    setColour(cr, darker(colour, 0.1), 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    robePanelPath(cr, side);
    outline(cr, 3);
}

// The right panel goes first and slightly darker, so the left one lies on top where they cross.
void robe(cairo_t* cr, const Girl& girl) {
    const Rgb c = robeColour(girl);
    robePanel(cr, darker(c, 0.04), 1);
    robePanel(cr, c, 0);
}

void faceSkin(cairo_t* cr, const Girl& girl) {
    face::outlinePath(cr);
    setColour(cr, girl.skin);
    cairo_fill_preserve(cr);
    // soft shading along the edge: stacked translucent strokes inside the outline
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The clip leaves the inner half of each stroke, 20, 13 and 7 wide. Their alphas build up
    // towards the edge: 0.09, then about 0.17, then about 0.25.
    for (double w : {40.0, 26.0, 14.0}) {
        setColour(cr, girl.skinShade, 0.09);
        cairo_set_line_width(cr, w);
        cairo_stroke_preserve(cr);
    }
    // Restoring drops the clip but not the current path, which the outline still needs.
    cairo_restore(cr);
    outline(cr, 3.5);
}

// The ear centres lie almost on the face outline, so faceSkin covers the inner halves afterwards.
// The inner shading is moved 3 outward to keep more of it visible.
void ears(cairo_t* cr, const Girl& girl) {
    for (int side = 0; side < 2; ++side) {
        face::earPath(cr, side);
        fillOutlined(cr, girl.skin);
        const Point e = face::kEars[side];
        ellipsePath(cr, e.x + (side == 0 ? -3 : 3), e.y, 8, 18);
        setColour(cr, girl.skinShade, 0.6);
        cairo_fill(cr);
    }
}

void dimples(cairo_t* cr, const Girl& girl) {
    const Point m = face::kMouth;
    // The same 4 beyond the lips at which mouthLinePath ends, so the hooks sit at the tips of the
    // smile, x 353 and 431. Change both together.
    const double w = face::kMouthRx + 4;
    cairo_move_to(cr, m.x - w - 1, m.y + 17);
    cairo_curve_to(cr, m.x - w - 5, m.y + 14, m.x - w - 4, m.y + 9, m.x - w, m.y + 10);
    cairo_move_to(cr, m.x + w + 1, m.y + 17);
    cairo_curve_to(cr, m.x + w + 5, m.y + 14, m.x + w + 4, m.y + 9, m.x + w, m.y + 10);
    setColour(cr, darker(girl.skinShade, 0.25), 0.7);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

}  // namespace

void drawSpaGirl(cairo_t* cr, const Girl& girl) {
    // Has to come before the neck, which would otherwise disappear behind this hair.
    if (girl.style == HairStyle::LongStraightBangs) longHairBack(cr, girl);
    neckAndShoulders(cr, girl);
    robe(cr, girl);
    // After the robe, so that long locks fall over the shoulders, but before the ears and face,
    // which cover their inner edges.
    sideLocksBehind(cr, girl);
    ears(cr, girl);
    faceSkin(cr, girl);
    drawBlush(cr);
    drawNose(cr, girl);
    drawBrows(cr, mix(girl.hairShade, kOutline, 0.25), 1.0);
    // Passing the iris colour gives complete eyes; the eye layer passes null to keep the irises
    // transparent.
    drawOpenEyes(cr, &girl.eyes);
    drawLips(cr, girl.lips, 1.0);
    dimples(cr, girl);
}

}  // namespace assetgen::spa
