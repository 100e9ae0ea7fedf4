/*
 * Paints the washing tools as cairo vector art, with y pointing up. The public functions stack
 * shapes from back to front, so a later part hides the joint or plain end of an earlier one.
 * Helpers for bubbles, handles, stripes and specks are shared between tools. The two lotion
 * functions choose a drawing by number, and the applier is painted in a moved and turned frame
 * that has to be undone afterwards. The cairo context carries path, colour, width and transform
 * from call to call, so the order of calls matters throughout.
 */
#include "spa/WashTools.h"

#include <cmath>
#include <initializer_list>

#include "spa/Paint.h"

namespace assetgen::spa {

namespace {

// Base tones; lights and shades are mixed from them with lighter and darker. kClay, kRose and
// kHoney each colour both a lotion's container and the lotion on its applier, so one change keeps
// the pair matched.
constexpr Rgb kSoapPink = rgb(0xF9B3CC);
constexpr Rgb kShowerBlue = rgb(0x8FD3EA);
constexpr Rgb kChrome = rgb(0xE3F1F7);
constexpr Rgb kTowelPink = rgb(0xFBC3D6);
constexpr Rgb kTowelAqua = rgb(0xA8E3E6);
constexpr Rgb kWood = rgb(0xE6BC8A);
constexpr Rgb kClay = rgb(0x98C77F);
constexpr Rgb kRose = rgb(0xF6A6C6);
constexpr Rgb kHoney = rgb(0xF7B928);

// The path is kept after the white fill so that the rim strokes the same circle. The highlight
// sits up and to the left, and its far edge is about 0.78 r from the centre, which keeps it inside
// the rim.
void bubble(cairo_t* cr, double x, double y, double r) {
    circlePath(cr, x, y, r);
    setColour(cr, {1, 1, 1}, 0.85);
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0x8CCBEA), 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    circlePath(cr, x - r * 0.35, y + r * 0.35, r * 0.28);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
}

// Lays down the path and leaves the colouring to the caller. It starts at the lower point, rises
// round the left lobe to the notch and mirrors that on the right: with y = -10 and s = 9 the point
// is at -19 and the notch near -6.
void heart(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x - s * 1.6, y, x - s * 0.9, y + s * 1.2, x, y + s * 0.45);
    cairo_curve_to(cr, x + s * 0.9, y + s * 1.2, x + s * 1.6, y, x, y - s);
    cairo_close_path(cr);
}

// A round shower face with its spray holes.
void showerFace(cairo_t* cr, double x, double y, double r) {
    circlePath(cr, x, y, r);
    fillGradientOutlined(cr, lighter(kShowerBlue, 0.3), kShowerBlue, y + r, y - r, 3);
    circlePath(cr, x, y, r * 0.72);
    fillOutlined(cr, kChrome, 2);
    // Ring 0 is the single middle hole, since its distance is 0; ring 1 spreads seven holes at
    // 0.42 r. For r = 32 they sit 13.4 from the centre with radius 2.9, well inside the plate of
    // radius 23. The eight circles gather in one path for one fill.
    for (int ring = 0; ring < 2; ++ring) {
        const int n = ring == 0 ? 1 : 7;
        for (int k = 0; k < n; ++k) {
            const double a = k * 2 * M_PI / n;
            const double d = ring * r * 0.42;
            circlePath(cr, x + d * std::cos(a), y + d * std::sin(a), r * 0.09);
        }
    }
    setColour(cr, rgb(0x4C9CC4));
    cairo_fill(cr);
    gloss(cr, x - r * 0.45, y + r * 0.45, r * 0.25, r * 0.15, 0.8);
}

// Strokes the same line twice, first 3 wider in the outline colour, which leaves an edge of 1.5 on
// each side. The two points must differ, because the streak divides by their distance.
void handle(cairo_t* cr, Point from, Point to, double width, Rgb c) {
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    setColour(cr, kOutline, 0.6);
    cairo_set_line_width(cr, width + 3);
    cairo_stroke(cr);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // a light streak along it
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    // The line's normal, scaled to 0.22 of the width and pointing left of the direction of travel,
    // so swapping the ends moves the streak to the other side. From (0, -30) to (0, -108) at width
    // 15 it is (3.3, 0).
    const double nx = -dy / len * width * 0.22, ny = dx / len * width * 0.22;
    cairo_move_to(cr, from.x + nx + dx * 0.1, from.y + ny + dy * 0.1);
    cairo_line_to(cr, to.x + nx - dx * 0.1, to.y + ny - dy * 0.1);
    setColour(cr, {1, 1, 1}, 0.5);
    cairo_set_line_width(cr, width * 0.22);
    cairo_stroke(cr);
}

void towelStripes(cairo_t* cr, double x0, double x1, double y, Rgb c) {
    for (double dy : {0.0, 8.0}) {
        cairo_move_to(cr, x0, y + dy);
        cairo_line_to(cr, x1, y + dy);
    }
    setColour(cr, c, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Scatters 60 specks over the box as the towel's nap. They share one path and one half-transparent
// fill, so specks that overlap do not turn darker. The seed picks the scatter, and each towel
// layer passes its own.
void terry(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, unsigned seed) {
    Rng rng(seed);
    for (int i = 0; i < 60; ++i) {
        circlePath(cr, rng.range(x0, x1), rng.range(y0, y1), 1.4);
    }
    setColour(cr, darker(c, 0.12), 0.5);
    cairo_fill(cr);
}

// Applier geometry: the working end at (-20, 50), the handle running down to the right.
constexpr double kTipX = -20, kTipY = 50;
// The handles end a little short of this length, at -108 for the spatula and -110 for the brush
// and the dipper.
constexpr double kToolLength = 118;

// Moves the origin to the working end and turns by about 22 degrees, so that a tool can be drawn
// upright with its handle along negative y. The point (0, -121) then lands close to (26, -62). The
// transform stays changed, so the caller must save and restore the context around it.
void applierFrame(cairo_t* cr) {
    cairo_translate(cr, kTipX, kTipY);
    cairo_rotate(cr, std::atan2(46.0, 112.0));  // along the line to (26, -62)
}

void spatula(cairo_t* cr) {
    handle(cr, {0, -30}, {0, -kToolLength + 10}, 15, kWood);
    // The blade spans y from -40 to 12 and is painted after the handle, so it covers the handle's
    // end at -30.
    ellipsePath(cr, 0, -14, 20, 26);
    fillOutlined(cr, lighter(kWood, 0.1), 2.5);
    // a dollop of clay
    ellipsePath(cr, 0, -6, 15, 15);
    fillOutlined(cr, kClay, 2);
    gloss(cr, -4, -1, 4, 3, 0.6);
}

void roseBrush(cairo_t* cr) {
    handle(cr, {0, -44}, {0, -kToolLength + 8}, 15, rgb(0xF9D4E3));
    // The collar runs from -50 to -30 and hides the handle's end at -44; the bristles then overlap
    // the collar by 2.
    roundedRectPath(cr, -10, -50, 20, 20, 4);
    fillOutlined(cr, rgb(0xD5D9E8), 2);
    // soft bristles dipped in rose cream
    cairo_move_to(cr, -10, -32);
    cairo_curve_to(cr, -22, -18, -17, 3, 0, 5);
    cairo_curve_to(cr, 17, 3, 22, -18, 10, -32);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(0xFFF3F7), 2.5);
    cairo_move_to(cr, -15, -12);
    cairo_curve_to(cr, -14, 0, -7, 4, 0, 5);
    cairo_curve_to(cr, 7, 4, 14, 0, 15, -12);
    cairo_curve_to(cr, 7, -8, -7, -8, -15, -12);
    cairo_close_path(cr);
    fillOutlined(cr, kRose, 2);
}

void honeyDipper(cairo_t* cr) {
    handle(cr, {0, -36}, {0, -kToolLength + 8}, 13, kWood);
    circlePath(cr, 0, -kToolLength + 8, 9);
    fillOutlined(cr, kWood, 2);
    // the grooved head, glazed with honey
    roundedRectPath(cr, -17, -38, 34, 40, 14);
    fillOutlined(cr, kWood, 2.5);
    // Grooves at -32, -22.5, -13 and -3.5, stroked before the honey so that the glaze lies over
    // the lower ones.
    for (int i = 0; i < 4; ++i) {
        const double y = -32 + i * 9.5;
        cairo_move_to(cr, -16, y);
        cairo_line_to(cr, 16, y);
    }
    setColour(cr, darker(kWood, 0.3), 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The glaze is 1 wider than the head on each side, so it wraps the edge, and at 0.92 opacity
    // it lets the grooves below show faintly.
    cairo_move_to(cr, -18, -8);
    cairo_curve_to(cr, -19, 4, 19, 4, 18, -8);
    cairo_line_to(cr, 18, -22);
    cairo_curve_to(cr, 10, -18, 7, -30, 0, -26);
    cairo_curve_to(cr, -7, -30, -10, -18, -18, -22);
    cairo_close_path(cr);
    setColour(cr, kHoney, 0.92);
    cairo_fill_preserve(cr);
    outline(cr, 2);
    gloss(cr, -6, -4, 4, 3, 0.8);
}

void clayJar(cairo_t* cr) {
    roundedRectPath(cr, -42, -64, 84, 82, 16);
    // The last two numbers are the shape's own top and bottom (-64 + 82 = 18). Change them
    // together with the rectangle, here and in the other gradient fills.
    fillGradientOutlined(cr, lighter(kClay, 0.25), darker(kClay, 0.1), 18, -64);
    roundedRectPath(cr, -46, 14, 92, 26, 9);
    fillGradientOutlined(cr, lighter(rgb(0x5E9E4C), 0.2), rgb(0x5E9E4C), 40, 14);
    ellipsePath(cr, 0, -24, 26, 22);
    fillOutlined(cr, rgb(0xFFFDF5), 2);
    // a leaf on the label
    cairo_move_to(cr, -12, -34);
    cairo_curve_to(cr, -12, -14, 6, -10, 14, -12);
    cairo_curve_to(cr, 12, -30, -2, -36, -12, -34);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(0x6DB356), 1.8);
    gloss(cr, -28, -10, 5, 16, 0.5);
}

void rosePump(cairo_t* cr) {
    roundedRectPath(cr, -36, -66, 72, 92, 18);
    fillGradientOutlined(cr, lighter(kRose, 0.3), darker(kRose, 0.05), 26, -66);
    // Collar, stem and head each start 2 below the top of the part beneath, so no gap opens
    // between them. The head runs from -26 to 14, which makes the spout stick out to the left.
    roundedRectPath(cr, -12, 24, 24, 12, 3);
    fillOutlined(cr, rgb(0xFFFFFF), 2);
    roundedRectPath(cr, -5, 34, 10, 16, 2);
    fillOutlined(cr, rgb(0xEDEFF7), 2);
    roundedRectPath(cr, -26, 48, 40, 12, 5);
    fillOutlined(cr, rgb(0xFFFFFF), 2);
    ellipsePath(cr, 0, -22, 24, 24);
    fillOutlined(cr, rgb(0xFFF7FA), 2);
    // a little rose: petals around a heart
    for (int k = 0; k < 5; ++k) {
        // Five petals 72 degrees apart. Their radius equals their distance from the middle, so
        // they meet there and leave no hole.
        const double a = k * 2 * M_PI / 5 + 0.3;
        circlePath(cr, 7 * std::cos(a), -22 + 7 * std::sin(a), 7);
    }
    setColour(cr, rgb(0xF27BA6));
    cairo_fill(cr);
    circlePath(cr, 0, -22, 5);
    setColour(cr, rgb(0xD9537F));
    cairo_fill(cr);
    gloss(cr, -22, -4, 5, 16, 0.5);
}

void bee(cairo_t* cr, double x, double y) {
    // A step of 2 visits -1 and 1 only. The wings go first so that the body covers their roots.
    for (int side = -1; side <= 1; side += 2) {
        ellipsePath(cr, x + side * 5, y + 9, 6, 8);
        setColour(cr, {1, 1, 1}, 0.9);
        cairo_fill_preserve(cr);
        outline(cr, 1.5);
    }
    ellipsePath(cr, x, y, 12, 9);
    fillOutlined(cr, rgb(0xFFE066), 2);
    // The clip trims the stripes, which are taller than the body, to its ellipse. Without the
    // restore, the eye and whatever is drawn next would be cut to that ellipse too.
    cairo_save(cr);
    ellipsePath(cr, x, y, 12, 9);
    cairo_clip(cr);
    for (double dx : {-4.0, 4.0}) cairo_rectangle(cr, x + dx - 2, y - 10, 4, 20);
    setColour(cr, rgb(0x4A3424));
    cairo_fill(cr);
    cairo_restore(cr);
    circlePath(cr, x - 9, y + 1, 1.5);
    setColour(cr, rgb(0x4A3424));
    cairo_fill(cr);
}

void honeyPot(cairo_t* cr) {
    ellipsePath(cr, 0, -22, 44, 42);
    fillGradientOutlined(cr, rgb(0xFFD45A), darker(kHoney, 0.08), 20, -64);
    // the cloth cover, tied with a ribbon
    cairo_move_to(cr, -40, 18);
    cairo_curve_to(cr, -46, 30, -30, 46, 0, 48);
    cairo_curve_to(cr, 30, 46, 46, 30, 40, 18);
    cairo_curve_to(cr, 24, 10, -24, 10, -40, 18);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(0xFFF1F6), 2.5);
    // The remainder keeps the sign of i, so odd dots left of the middle sit at 25 and those on the
    // right at 35, with the even ones at 30.
    for (int i = -3; i <= 3; ++i) circlePath(cr, i * 11, 30 + (i % 2) * 5, 3);
    setColour(cr, rgb(0xF49CC0));
    cairo_fill(cr);
    cairo_move_to(cr, -34, 17);
    cairo_curve_to(cr, -16, 11, 16, 11, 34, 17);
    setColour(cr, rgb(0xF27BA6));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // honey dripping from the rim
    cairo_move_to(cr, -30, 6);
    cairo_curve_to(cr, -30, -10, -20, -12, -20, 2);
    cairo_curve_to(cr, -18, -22, -6, -22, -6, 4);
    cairo_curve_to(cr, -4, -8, 6, -8, 8, 6);
    cairo_close_path(cr);
    setColour(cr, darker(kHoney, 0.12));
    cairo_fill(cr);
    gloss(cr, -24, -30, 6, 14, 0.5);
    bee(cr, 14, -32);
}

}  // namespace

void drawSoap(cairo_t* cr) {
    roundedRectPath(cr, -50, -36, 100, 56, 20);
    fillGradientOutlined(cr, lighter(kSoapPink, 0.2), darker(kSoapPink, 0.08), 20, -36);
    roundedRectPath(cr, -38, -26, 76, 36, 14);
    fillVertical(cr, lighter(kSoapPink, 0.45), lighter(kSoapPink, 0.15), 10, -26);
    // Empties the path so that the fill below covers the heart alone, whatever the call above left
    // behind.
    cairo_new_path(cr);
    heart(cr, 0, -10, 9);
    setColour(cr, darker(kSoapPink, 0.1), 0.7);
    cairo_fill(cr);
    // The bubbles differ in size but have their lowest points at 20 to 22.5, on or just above the
    // soap's top edge at 20.
    bubble(cr, -24, 26, 6);
    bubble(cr, -8, 30, 7.5);
    bubble(cr, 14, 27, 5);
    bubble(cr, 30, 24, 4);
}

void drawSoapDish(cairo_t* cr) {
    // lies under the soap's resting place at design (202, 110)
    const double cx = 176, cy = 80;
    ellipsePath(cr, cx, cy, 88, 26);
    fillGradientOutlined(cr, rgb(0xD6F3F1), rgb(0x9FDAD8), cy + 26, cy - 26, 3);
    ellipsePath(cr, cx, cy + 4, 72, 16);
    fillOutlined(cr, rgb(0xB9E6E4), 2);
    // shell ridges along the rim
    for (int k = -4; k <= 4; ++k) {
        const double x = cx + k * 17;
        cairo_move_to(cr, x, cy - 22 + std::abs(k) * 1.5);
        cairo_line_to(cr, x * 0.96 + cx * 0.04, cy - 14);
    }
    setColour(cr, kOutline, 0.3);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    bubble(cr, 112, 96, 9);
    bubble(cr, 128, 110, 7);
    bubble(cr, 104, 114, 5);
    bubble(cr, 140, 96, 5.5);
}

void drawPanelShower(cairo_t* cr) {
    // the hose loops round behind the handle
    cairo_move_to(cr, 40, -30);
    cairo_curve_to(cr, 72, -44, 76, 20, 48, 34);
    cairo_curve_to(cr, 30, 44, 14, 36, 10, 26);
    setColour(cr, kOutline, 0.5);
    cairo_set_line_width(cr, 11);
    // Keeps the path so that the lighter, narrower stroke runs along the same curve and leaves an
    // edge of 1.5 on each side.
    cairo_stroke_preserve(cr);
    setColour(cr, lighter(kShowerBlue, 0.5));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // Starts about 23 from the face's centre, inside its radius of 32, so the face painted next
    // hides that end. The other end covers the start of the hose.
    handle(cr, {-18, 2}, {40, -30}, 20, kShowerBlue);
    showerFace(cr, -38, 14, 32);
}

void drawShowerHead(cairo_t* cr) {
    // the finger holds the handle at (40, -45); water leaves the face at (-30, 33)
    handle(cr, {-12, 12}, {48, -54}, 22, kShowerBlue);
    showerFace(cr, -30, 33, 34);
}

void drawFoldedTowel(cairo_t* cr) {
    roundedRectPath(cr, -74, -50, 148, 52, 14);
    fillGradientOutlined(cr, lighter(kTowelPink, 0.25), kTowelPink, 2, -50);
    towelStripes(cr, -70, 70, -38, lighter(kTowelAqua, 0.1));
    terry(cr, -70, -46, 70, -4, kTowelPink, 0x7A1);
    // The upper towel overlaps the lower by 6 and is 8 narrower on each side, so it reads as lying
    // on top. It must follow the lower one's stripes and specks.
    roundedRectPath(cr, -66, -4, 132, 50, 14);
    fillGradientOutlined(cr, lighter(kTowelAqua, 0.3), kTowelAqua, 46, -4);
    towelStripes(cr, -62, 62, 8, lighter(kTowelPink, 0.1));
    terry(cr, -62, 2, 62, 42, kTowelAqua, 0x7A2);
    // the folded edges, rounded towards the viewer
    roundedRectPath(cr, -74, -50, 20, 52, 10);
    setColour(cr, darker(kTowelPink, 0.08), 0.6);
    cairo_fill(cr);
    roundedRectPath(cr, -66, -4, 20, 50, 10);
    setColour(cr, darker(kTowelAqua, 0.08), 0.6);
    cairo_fill(cr);
}

void drawUsedTowel(cairo_t* cr) {
    // an unfolded towel held in the middle, hanging in soft folds
    cairo_move_to(cr, -58, 56);
    // Goes clockwise from the upper left corner: the bulging top, the right side, the wavy lower
    // hem and back up the left.
    cairo_curve_to(cr, -20, 66, 20, 66, 58, 56);
    cairo_curve_to(cr, 70, 10, 66, -40, 62, -60);
    cairo_curve_to(cr, 40, -70, 30, -56, 18, -64);
    cairo_curve_to(cr, 6, -72, -6, -58, -18, -66);
    cairo_curve_to(cr, -32, -72, -44, -58, -62, -62);
    cairo_curve_to(cr, -68, -40, -70, 10, -58, 56);
    cairo_close_path(cr);
    fillGradientOutlined(cr, lighter(kTowelAqua, 0.3), kTowelAqua, 60, -66);
    // Each fold starts at 0.6 x near the top and ends at 1.1 x by the hem, so the outer ones fan
    // out, from 18 to 33, while the middle one hangs straight.
    for (double x : {-30.0, 0.0, 30.0}) {
        cairo_move_to(cr, x * 0.6, 50);
        cairo_curve_to(cr, x, 10, x * 1.1, -30, x * 1.1, -58);
    }
    setColour(cr, darker(kTowelAqua, 0.15), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    towelStripes(cr, -64, 64, -48, lighter(kTowelPink, 0.1));
    terry(cr, -56, -40, 56, 50, kTowelAqua, 0x7A3);
}

// Any number other than 1 or 2 gives the honey pot. drawLotionApplier uses the same numbering, so
// a new lotion needs a case in both.
void drawLotionBottle(cairo_t* cr, int lotion) {
    switch (lotion) {
        case 1:
            clayJar(cr);
            break;
        case 2:
            rosePump(cr);
            break;
        default:
            honeyPot(cr);
            break;
    }
}

void drawLotionApplier(cairo_t* cr, int lotion) {
    cairo_save(cr);
    applierFrame(cr);
    switch (lotion) {
        case 1:
            spatula(cr);
            break;
        case 2:
            roseBrush(cr);
            break;
        default:
            honeyDipper(cr);
            break;
    }
    cairo_restore(cr);
}

}  // namespace assetgen::spa
