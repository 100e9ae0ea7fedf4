/*
 * Paints one girl from back to front: shoulders and top, neck and ears, face, lids, nose, mouth
 * and at last her hair. The order carries meaning, because later parts hide the inner edges of
 * earlier ones and the eye holes must be cut after the skin but before the lid lines. Colours come
 * from the Girl and a small outfit table, while the geometry is the same for all three. Her hair
 * is composed in separate Cairo groups, so that its clearing steps cannot erase the face.
 */
#include "makeup/GirlArt.h"

#include <cmath>
#include <cstring>

#include "makeup/FaceModel.h"
#include "makeup/Features.h"
#include "makeup/HairArt.h"
#include "makeup/Ink.h"

namespace assetgen::makeup::girl {
namespace {

constexpr double kMid = face::kMidX;

// What each girl wears to the makeup table.
struct Outfit {
    Rgb top, trim, bow;
};

// Outfits are matched by the girl's name; a name that is neither pinky nor sweety falls through to
// the last, blue outfit.
Outfit outfitOf(const Girl& who) {
    if (std::strcmp(who.name, "pinky") == 0) return {rgb(0xCDB6F6), rgb(0xFFFFFF), rgb(0xFF7FB0)};
    if (std::strcmp(who.name, "sweety") == 0) return {rgb(0xFFD36A), rgb(0xFFF6DA), rgb(0xB77CF0)};
    return {rgb(0x92CDF4), rgb(0xFFFFFF), rgb(0xFF8FB8)};
}

// The shoulders (skin) or the top she wears over them, as one path mirrored about kMid.
void shoulders(cairo_t* cr, bool skin) {
    // Mirrors an x about the middle: 306 becomes 772 - 306 = 466.
    auto m = [](double x) { return 2.0 * kMid - x; };
    if (skin) {
        cairo_move_to(cr, 342, 330);
        cairo_curve_to(cr, 340, 292, 300, 282, 250, 270);
    } else {
        cairo_move_to(cr, 306, 281);
        cairo_curve_to(cr, 330, 252, 356, 236, kMid, 236);
        cairo_curve_to(cr, m(356), 236, m(330), 252, m(306), 281);
        cairo_line_to(cr, m(250), 270);
    }
    // Continues the path begun above, in opposite directions: the skin runs down the left arm and
    // up the right, the top the other way round. Both use the same arm points, so a change to one
    // set must be made in the other, or skin shows beside the sleeve.
    if (skin) {
        cairo_curve_to(cr, 196, 258, 150, 238, 138, 180);
        cairo_line_to(cr, 128, 0);
        cairo_line_to(cr, m(128), 0);
        cairo_line_to(cr, m(138), 180);
        cairo_curve_to(cr, m(150), 238, m(196), 258, m(250), 270);
        cairo_curve_to(cr, m(300), 282, m(340), 292, m(342), 330);
    } else {
        cairo_curve_to(cr, m(196), 258, m(150), 238, m(138), 180);
        cairo_line_to(cr, m(128), 0);
        cairo_line_to(cr, 128, 0);
        cairo_line_to(cr, 138, 180);
        cairo_curve_to(cr, 150, 238, 196, 258, 250, 270);
    }
    cairo_close_path(cr);
}

void body(cairo_t* cr, const Girl& who) {
    const Outfit wear = outfitOf(who);
    shoulders(cr, true);
    setColour(cr, who.skin);
    cairo_fill(cr);
    shoulders(cr, false);
    fillVertical(cr, lighter(wear.top, 0.2), wear.top, 290, 120);
    cairo_new_path(cr);
    // Soft outlines: shoulders and the neckline with its trim.
    bothSides(cr, kMid, [&] {
        cairo_move_to(cr, 342, 330);
        cairo_curve_to(cr, 340, 292, 300, 282, 250, 270);
        cairo_curve_to(cr, 196, 258, 150, 238, 138, 180);
        cairo_line_to(cr, 128, 0);
        outline(cr, 3.5);
        cairo_move_to(cr, kMid, 236);
        cairo_curve_to(cr, 356, 236, 330, 252, 306, 281);
        setColour(cr, wear.trim, 0.95);
        cairo_set_line_width(cr, 9);
        // The curve is kept, so that the thin outline runs along the middle of the 9 wide trim.
        cairo_stroke_preserve(cr);
        outline(cr, 2.0, 0.35);
        cairo_move_to(cr, 196, 256);
        cairo_curve_to(cr, 186, 220, 170, 190, 150, 170);
        outline(cr, 2.5, 0.3);
    });
    // A little bow at the neckline.
    bothSides(cr, kMid, [&] {
        cairo_move_to(cr, kMid, 238);
        cairo_curve_to(cr, 374, 252, 360, 252, 360, 238);
        cairo_curve_to(cr, 360, 224, 374, 224, kMid, 238);
        fillOutlined(cr, wear.bow, 2.0);
    });
    cairo_arc(cr, kMid, 238, 5, 0, 2 * M_PI);
    fillOutlined(cr, lighter(wear.bow, 0.2), 2.0);
}

void neckAndEars(cairo_t* cr, const Girl& who) {
    shape::neck(cr);
    setColour(cr, who.skin);
    cairo_fill_preserve(cr);
    // A shadow under the chin, from alpha 0.8 at y 380 to nothing at y 320. The face drawn later
    // reaches down to y 328 in the middle, where the shadow is at 0.8 * 8 / 60, about 0.11, so
    // just its faint end shows.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 380, 0, 320);
    addStop(p, 0.0, who.skinShade, 0.8);
    addStop(p, 1.0, who.skinShade, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Only the sides: the neck runs on into the shoulders.
    bothSides(cr, kMid, [&] {
        cairo_move_to(cr, 340, 420);
        cairo_line_to(cr, 340, 318);
        outline(cr, 3.0);
    });
    bothSides(cr, kMid, [&] {
        // The ear closes at x 222 to 224, inside the face edge (about x 212 at that height), so
        // faceSkin must come later to hide that side of its outline.
        shape::earLeft(cr);
        fillOutlined(cr, who.skin, 3.0);
        cairo_move_to(cr, 212, 548);
        cairo_curve_to(cr, 198, 552, 194, 530, 200, 512);
        setColour(cr, who.skinShade, 0.9);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    });
}

void faceSkin(cairo_t* cr, const Girl& who) {
    shape::faceOutline(cr);
    fillRadial(cr, kMid, 560, 250, lighter(who.skin, 0.12), who.skin);
    // Shades the rim of the face over the same path. The circles are not concentric, so the shade
    // spreads wider below than above: the chin at y 328 lies 0.6 of the way between them and gets
    // alpha 0.6 * 0.45 = 0.27.
    cairo_pattern_t* jaw = cairo_pattern_create_radial(kMid, 560, 160, kMid, 520, 240);
    addStop(jaw, 0.0, who.skinShade, 0.0);
    addStop(jaw, 1.0, who.skinShade, 0.45);
    cairo_set_source(cr, jaw);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(jaw);
    outline(cr, 3.5);
    bothSides(cr, kMid, [&] { softSpot(cr, 284, 470, 34, 22, who.skinShade, 0.4); });
}

// Makes the eye openings fully transparent, removing all that was painted there. It must precede
// lids, whose lines straddle the edge of the opening and would lose their inner half. The restore
// brings back the normal operator for the parts that follow.
void eyesCutOut(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    bothSides(cr, kMid, [&] { shape::eyeOpeningLeft(cr); });
    cairo_fill(cr);
    cairo_restore(cr);
}

void lids(cairo_t* cr, const Girl& who) {
    const Rgb lidLine = rgb(0x3B2530);
    bothSides(cr, kMid, [&] {
        cairo_move_to(cr, 262, 592);
        cairo_curve_to(cr, 282, 610, 324, 612, 342, 590);
        setColour(cr, darker(who.skinShade, 0.2), 0.55);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        shape::lowerLidLeft(cr);
        setColour(cr, kOutline, 0.5);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        shape::upperLidLeft(cr);
        setColour(cr, lidLine, 0.95);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke(cr);
        // Two small lashes at the outer corner.
        taperedCurve(cr, {{256, 556}, {250, 560}, {246, 564}, {240, 566}}, 4.5, 0.8);
        taperedCurve(cr, {{262, 574}, {256, 580}, {252, 584}, {246, 586}}, 4.0, 0.8);
        setColour(cr, lidLine, 0.95);
        cairo_fill(cr);
    });
}

void nose(cairo_t* cr, const Girl& who) {
    const Point n = face::kNose;
    cairo_move_to(cr, n.x + 3, n.y + 12);
    cairo_curve_to(cr, n.x - 5, n.y + 4, n.x - 4, n.y - 5, n.x + 7, n.y - 5);
    setColour(cr, darker(who.skinShade, 0.25), 0.8);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_arc(cr, n.x - 5, n.y + 12, 3.5, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
}

void mouth(cairo_t* cr, const Girl& who) {
    shape::mouthOpening(cr);
    fillVertical(cr, rgb(0x7E2440), rgb(0xA83A58), 408, 378);
    cairo_save(cr);
    // The clip uses up the opening's path and keeps the tongue, an ellipse from y 370 to 390, from
    // spilling below the opening, whose lowest point is y 376. The outer restore lifts it again
    // before the lips are drawn.
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, kMid, 380);
    cairo_scale(cr, 22, 10);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, rgb(0xEE7690));
    cairo_fill(cr);
    cairo_restore(cr);
    shape::upperLip(cr, 0.0);
    shape::lowerLip(cr, 0.0);
    setColour(cr, who.lips);
    cairo_fill_preserve(cr);
    outline(cr, 2.0, 0.45);
}

// A layer drawn on its own, so that what it clears (the face under a style's back hair)
// clears nothing of the girl.
template <typename Draw>
cairo_pattern_t* asLayer(cairo_t* cr, Draw&& draw) {
    // The group also saves the drawing state, so changes made inside do not leak out. The caller
    // owns the returned pattern and must destroy it.
    cairo_push_group(cr);
    draw();
    return cairo_pop_group(cr);
}

// Where every hairstyle but the first is solid: her own hair is kept inside it, so any style
// the child chooses hides all of it.
cairo_pattern_t* everyStyleCovers(cairo_t* cr) {
    return asLayer(cr, [cr] {
        // Starts from style 1 and intersects the others with it, one by one. IN multiplies the
        // alphas, so an edge pixel at 0.5 in two styles drops to 0.25. The colours left over do
        // not matter, as ownHair uses the result as a mask.
        hair::drawStyle(cr, kHairs[1]);
        for (int v = 2; v < kVariants; ++v) {
            cairo_pattern_t* style = asLayer(cr, [cr, v] { hair::drawStyle(cr, kHairs[v]); });
            cairo_set_operator(cr, CAIRO_OPERATOR_IN);
            cairo_set_source(cr, style);
            cairo_paint(cr);
            // The next style is drawn in a group that inherits this operator, so it has to be back
            // to OVER by then.
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            cairo_pattern_destroy(style);
        }
    });
}

// Her own hair over her face, as the character screen shows her; the first hair layer only
// adds a shine to it.
void ownHair(cairo_t* cr, const Girl& who) {
    cairo_pattern_t* reach = everyStyleCovers(cr);
    cairo_pattern_t* own = asLayer(cr, [cr, &who] { hair::drawOwn(cr, who); });
    // Paints her hair with its alpha multiplied by the common reach; beyond that reach nothing of
    // it remains.
    cairo_set_source(cr, own);
    cairo_mask(cr, reach);
    // Where the round cuts her hair off, its edge gets the soft outline hair has elsewhere.
    cairo_pattern_t* edge = asLayer(cr, [cr] { hair::outlineVolume(cr); });
    cairo_set_source(cr, edge);
    cairo_mask(cr, own);
    cairo_pattern_destroy(edge);
    cairo_pattern_destroy(own);
    cairo_pattern_destroy(reach);
}

}  // namespace

void draw(cairo_t* cr, const Girl& who) {
    body(cr, who);
    neckAndEars(cr, who);
    faceSkin(cr, who);
    eyesCutOut(cr);
    lids(cr, who);
    nose(cr, who);
    mouth(cr, who);
    ownHair(cr, who);
}

}  // namespace assetgen::makeup::girl
