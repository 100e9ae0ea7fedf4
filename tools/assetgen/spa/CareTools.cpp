#include "spa/CareTools.h"

#include <cmath>
#include <initializer_list>

#include "scenes/spa/SpaPlacement.h"
#include "spa/Paint.h"

namespace assetgen::spa {

namespace {

constexpr Rgb kTweezerPink = rgb(0xF3A0BE);
constexpr Rgb kSteel = rgb(0xD9DCEB);
constexpr Rgb kLilac = rgb(0xB9A2EA);
constexpr Rgb kMint = rgb(0x9EE0C8);
constexpr Rgb kCucumber = rgb(0x5FAE45);
constexpr Point kPivot{game::spa::kWatchHand.at.x,
                       game::spa::kWatchHand.at.y};  // where the clock hand turns
constexpr double kDialR = 54;

// One arm of the tweezers, from the joint (right) to its tip (left).
void tweezerArm(cairo_t* cr, double jointY, double tipY) {
    // The arm narrows from 14 units high at the joint to 4 at the tip.
    const double jx = 90, tx = -84;
    cairo_move_to(cr, jx, jointY + 7);
    cairo_curve_to(cr, 30, jointY + 8, -30, tipY + 4, tx, tipY + 2);
    cairo_line_to(cr, tx, tipY - 2);
    cairo_curve_to(cr, -30, tipY - 4, 30, jointY - 8, jx, jointY - 7);
    cairo_close_path(cr);
    fillGradientOutlined(cr, lighter(kTweezerPink, 0.3), kTweezerPink, jointY + 6, jointY - 6, 2);
    // grip ridges
    for (int i = 0; i < 4; ++i) {
        const double x = 18 + i * 8;
        // Places the ridge on the straight line from joint to tip; 174 is the arm's length, 90 +
        // 84. At x = 18 the ridge is 72 / 174, about 41 percent, of the way to the tip height.
        const double y = jointY + (tipY - jointY) * (90 - x) / 174.0;
        cairo_move_to(cr, x, y - 3);
        cairo_line_to(cr, x, y + 3);
    }
    setColour(cr, darker(kTweezerPink, 0.25), 0.7);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

void dialTicks(cairo_t* cr) {
    // five dots, one per second of the treatment
    for (int k = 0; k < 5; ++k) {
        // Starts at the top and steps 72 degrees clockwise, since y points up. Dot 1 is at 18
        // degrees, about (705, 764).
        const double a = M_PI / 2 - k * 2 * M_PI / 5;
        circlePath(cr, kPivot.x + std::cos(a) * (kDialR - 14),
                   kPivot.y + std::sin(a) * (kDialR - 14), k == 0 ? 6 : 4.5);
        setColour(cr, k == 0 ? rgb(0xF27BA6) : kCucumber);
        cairo_fill(cr);
    }
}

}  // namespace

void drawTweezers(cairo_t* cr, bool closed) {
    // Half the distance between the tip centres. Closed, they lie at 18 and 22, and as each tip is
    // 4 high they just meet at y = 20; open, they lie at 9 and 31.
    const double gap = closed ? 2 : 11;
    tweezerArm(cr, -20, 20 - gap);
    tweezerArm(cr, -2, 20 + gap);
    // the joined end
    roundedRectPath(cr, 76, -28, 20, 34, 9);
    // Painted last, so that the cap hides the blunt ends of both arms at x = 90.
    fillOutlined(cr, darker(kTweezerPink, 0.05), 2);
}

void drawPimpleRemover(cairo_t* cr) {
    // a slim steel stick: the loop at the left end does the work
    cairo_move_to(cr, -86, 10);
    cairo_line_to(cr, 92, -8);
    setColour(cr, kOutline, 0.6);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_move_to(cr, -86, 10);
    cairo_line_to(cr, 92, -8);
    setColour(cr, kSteel);
    // The same line again but narrower, which leaves 1.5 units of the dark stroke on each side as
    // an outline. The loop below is done the same way with 5.5 and 3.
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    circlePath(cr, -93, 11, 7);
    setColour(cr, kOutline, 0.6);
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
    circlePath(cr, -93, 11, 7);
    setColour(cr, kSteel);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // the grip
    cairo_save(cr);
    // The slope of the stick, 18 down over 178 across or about -6 degrees, so that the grip lies
    // along it. Moving either end of the stick means changing these two numbers.
    cairo_rotate(cr, std::atan2(-18.0, 178.0));
    roundedRectPath(cr, -36, -13, 88, 26, 13);
    fillGradientOutlined(cr, lighter(kLilac, 0.3), kLilac, 13, -13, 2.5);
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, -20 + i * 12, -8);
        cairo_line_to(cr, -20 + i * 12, 8);
    }
    setColour(cr, lighter(kLilac, 0.6), 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawCucumberTray(cairo_t* cr) {
    ellipsePath(cr, 0, -4, 128, 38);
    fillGradientOutlined(cr, rgb(0xFFFFFF), rgb(0xE4F4EC), 34, -42, 3);
    ellipsePath(cr, 0, 0, 108, 26);
    fillOutlined(cr, lighter(kMint, 0.45), 2);
    // little leaves on the rim
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, side * 112, -18);
        // The sign of side mirrors both the offset and the tilt, so the leaves lean in opposite
        // directions.
        cairo_rotate(cr, side * 0.5);
        ellipsePath(cr, 0, 0, 12, 6);
        fillOutlined(cr, rgb(0x7CC466), 1.5);
        cairo_restore(cr);
    }
}

void drawSteamer(cairo_t* cr) {
    // a round facial steamer on its foot, the nozzle at the top
    roundedRectPath(cr, -52, -72, 104, 20, 10);
    fillGradientOutlined(cr, lighter(rgb(0xF49CC0), 0.2), rgb(0xF49CC0), -52, -72);
    roundedRectPath(cr, -14, -58, 28, 16, 4);
    fillOutlined(cr, lighter(kMint, 0.2), 2.5);
    // The body spans y from -54 to 38 and covers the top of the collar, which reaches -42, so no
    // gap shows between them.
    circlePath(cr, 0, -8, 46);
    fillGradientOutlined(cr, lighter(kMint, 0.5), kMint, 38, -54);
    // a window onto the water inside
    circlePath(cr, 0, -10, 26);
    fillOutlined(cr, rgb(0xFFFFFF), 2.5);
    cairo_save(cr);
    circlePath(cr, 0, -10, 26);
    // The water shape is wider and deeper than the window, and the clip trims it to the round
    // edge. A clip can only shrink, so the restore below is what lets later shapes draw outside
    // it.
    cairo_clip(cr);
    cairo_move_to(cr, -30, -12);
    cairo_curve_to(cr, -14, -6, 14, -18, 30, -12);
    cairo_line_to(cr, 30, -40);
    cairo_line_to(cr, -30, -40);
    cairo_close_path(cr);
    setColour(cr, rgb(0x8FD0F0), 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    gloss(cr, -10, 2, 8, 5, 0.8);
    // a little flower on the body
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5;
        circlePath(cr, 30 + 5 * std::cos(a), 18 + 5 * std::sin(a), 4.5);
    }
    setColour(cr, rgb(0xF49CC0));
    cairo_fill(cr);
    circlePath(cr, 30, 18, 3);
    setColour(cr, rgb(0xFFE27A));
    cairo_fill(cr);
    // neck and funnel
    roundedRectPath(cr, -10, 34, 20, 16, 5);
    // The neck starts at 34, below the top of the body at 38, and ends at 50, above the base of
    // the funnel at 46, so the parts overlap.
    fillOutlined(cr, lighter(kMint, 0.2), 2.5);
    cairo_move_to(cr, -12, 46);
    cairo_line_to(cr, -30, 64);
    cairo_curve_to(cr, -12, 70, 12, 70, 30, 64);
    cairo_line_to(cr, 12, 46);
    cairo_close_path(cr);
    fillGradientOutlined(cr, rgb(0xFFFFFF), lighter(kMint, 0.3), 68, 46);
    for (const Point p : {Point{-12, 68}, Point{4, 69}, Point{16, 67}})
        circlePath(cr, p.x, p.y, 4.5);
    setColour(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
}

void drawWatchFace(cairo_t* cr) {
    const double x = kPivot.x, y = kPivot.y;
    // bells and feet
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        // With y up, the angles 0 to pi trace the upper half of the circle, a dome with its flat
        // side down.
        cairo_arc(cr, x + side * 38, y + 52, 15, 0, M_PI);
        cairo_close_path(cr);
        // Bells, feet and knob come before the rim, whose disc of radius 58 then hides their inner
        // ends.
        fillOutlined(cr, rgb(0xF49CC0), 2.5);
        cairo_move_to(cr, x + side * 34, y - 44);
        cairo_line_to(cr, x + side * 46, y - 66);
        setColour(cr, kOutline, 0.6);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    roundedRectPath(cr, x - 7, y + kDialR - 2, 14, 14, 4);
    fillOutlined(cr, rgb(0xF49CC0), 2);
    // a cucumber-green rim around a cream face
    circlePath(cr, x, y, kDialR + 4);
    fillGradientOutlined(cr, lighter(kCucumber, 0.25), darker(kCucumber, 0.1), y + 58, y - 58, 3);
    circlePath(cr, x, y, kDialR - 6);
    fillOutlined(cr, rgb(0xFFFBEE), 2);
    // The dots sit 40 from the pivot and reach 46 at most, inside the cream face of radius 48.
    dialTicks(cr);
    gloss(cr, x - 22, y + 24, 14, 7, 0.5);
    circlePath(cr, x, y, 7);
    fillOutlined(cr, rgb(0xF27BA6), 2);
}

void drawWatchHand(cairo_t* cr) {
    const double x = kPivot.x, y = kPivot.y;
    cairo_move_to(cr, x - 4.5, y + 9);
    cairo_line_to(cr, x - 1.5, y + 44);
    cairo_line_to(cr, x, y + 49);
    cairo_line_to(cr, x + 1.5, y + 44);
    cairo_line_to(cr, x + 4.5, y + 9);
    // The negative direction goes round the underside and gives the hand a rounded base; cairo_arc
    // would bulge up into the hand instead. The base reaches down to y + 4.5, inside the central
    // hub of radius 7.
    cairo_arc_negative(cr, x, y + 9, 4.5, 0, M_PI);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(0xE5608F), 1.8);
}

}  // namespace assetgen::spa
