// The wardrobe room behind the girl, the side panel with its arrows, and the ten category
// buttons (each a picture of what it puts on her).
#include <cmath>
#include <numbers>

#include "common/Registry.h"
#include "dressup/Garment.h"
#include "dressup/Wardrobe.h"
#include "dressup/Write.h"

namespace dressup {
namespace {

constexpr double kPi = std::numbers::pi;

// ---- Backdrop ------------------------------------------------------------------------------

// The rug she stands on, her feet a little behind its middle.
constexpr Point kRugCentre{kFaceX, kFootL.y - 6};

// The closet's sides and the mirror (room units; the room is 768 wide).
constexpr double kClosetLeft = 20, kClosetRight = 226;
constexpr Point kMirrorCentre{556, 800};
constexpr double kMirrorRx = 54, kMirrorRy = 78;

void hanger(cairo_t* cr, double x, double y, Rgb colour, double w, double h) {
    line(cr, {{x, y + 10}, {x, y + 16}}, rgb(0x9A8A9A), 2);
    line(cr, {{x - 16, y}, {x, y + 10}, {x + 16, y}}, rgb(0x9A8A9A), 2);
    piece(cr,
          polygon({{x - w / 2, y}, {x + w / 2, y}, {x + w / 2 + 6, y - h}, {x - w / 2 - 6, y - h}}),
          colour, 1.6);
}

void drawRoom(cairo_t* cr) {
    // Wall: soft pink with cream stripes.
    setColour(cr, rgb(0xFCE4EF));
    cairo_rectangle(cr, 0, 0, 768, 1024);
    cairo_fill(cr);
    setColour(cr, rgb(0xFFF1F7));
    for (double x = 0; x < 768; x += 48) {
        cairo_rectangle(cr, x, 250, 22, 774);
        cairo_fill(cr);
    }
    // Little hearts on the wall.
    assetgen::Rng s = scatter(7);
    setColour(cr, rgb(0xF8C6DC));
    for (int i = 0; i < 40; ++i) heart(cr, {s.range(10, 760), s.range(300, 1010)}, s.range(4, 7));
    // Wardrobe on the left: an open closet with a rail of clothes. It and the mirror keep clear
    // of the girl on a narrow screen too, where the room is drawn three quarters as wide and
    // she is not: the closet ends before her hair, the mirror starts past her raised hand.
    const double l = kClosetLeft, r = kClosetRight;
    piece(cr, roundRect(l, 250, r - l, 640, 16), rgb(0xE9C9A8), 3);
    piece(cr, roundRect(l + 16, 266, r - l - 32, 590, 10), rgb(0xF8EADB), 2);
    line(cr, {{l + 20, 800}, {r - 20, 800}}, rgb(0xB89A80), 5);
    const unsigned clothes[] = {0xF78FB3, 0x8FD3FF, 0xFFE066, 0xB48CE0, 0x7FDDB0, 0xFF9A8A};
    const double hangerStep = (r - l - 78) / 5;
    for (int i = 0; i < 6; ++i)
        hanger(cr, l + 36 + i * hangerStep, 784, rgb(clothes[i]), 22, 120 + (i % 3) * 30);
    // Shelf of shoes and hats.
    line(cr, {{l + 20, 420}, {r - 20, 420}}, rgb(0xB89A80), 5);
    const double shoeStep = (r - l - 96) / 3, hatStep = (r - l - 104) / 2;
    for (int i = 0; i < 4; ++i) {
        piece(cr, ellipse({l + 48 + i * shoeStep, 432}, 15, 9), rgb(clothes[(i + 2) % 6]), 1.6);
    }
    for (int i = 0; i < 3; ++i) {
        piece(cr, ellipse({l + 52 + i * hatStep, 300}, 23, 7), rgb(clothes[i * 2]), 1.6);
        piece(cr, ellipse({l + 52 + i * hatStep, 310}, 12, 14), rgb(clothes[i * 2]), 1.6);
    }
    // Mirror with a golden frame, top right of the girl.
    const Point m = kMirrorCentre;
    piece(cr, ellipse(m, kMirrorRx, kMirrorRy), rgb(0xF5C542), 3);
    piece(cr, ellipse(m, kMirrorRx - 11, kMirrorRy - 11), rgb(0xDDF2FB), 2);
    line(cr, {{m.x - 20, m.y + 36}, {m.x + 12, m.y + 60}}, rgb(0xFFFFFF), 6, 0.8);
    line(cr, {{m.x - 26, m.y + 8}, {m.x + 18, m.y + 40}}, rgb(0xFFFFFF), 4, 0.6);
    // Fairy lights along the top.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 1000);
    cairo_curve_to(cr, 200, 940, 560, 940, 768, 1000);
    setColour(cr, rgb(0xB89A80));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const unsigned bulbs[] = {0xFFE066, 0xFF8CC6, 0x8FD3FF, 0x9BE8B5};
    for (int i = 1; i < 16; ++i) {
        const double t = i / 16.0;
        const double x = 768 * t, y = 1000 - 4 * 45 * t * (1 - t) * 1.9;
        piece(cr, circle({x, y - 8}, 6), rgb(bulbs[i % 4]), 1.2);
    }
    // Floor: warm wooden boards and a round rug under the girl.
    setColour(cr, rgb(0xE8C39E));
    cairo_rectangle(cr, 0, 0, 768, 250);
    cairo_fill(cr);
    for (double y = 40; y < 250; y += 42) line(cr, {{0, y}, {768, y}}, rgb(0xD4A97F), 2);
    line(cr, {{0, 250}, {768, 250}}, rgb(0xFFFFFF), 8);
    piece(cr, ellipse(kRugCentre, 180, 50), rgb(0xC6A8F0), 2.5);
    piece(cr, ellipse(kRugCentre, 150, 38), rgb(0xE2D2FB), 0);
    // A potted plant bottom left.
    for (int i = 0; i < 5; ++i)
        piece(cr,
              ellipse({86.0 + (i - 2) * 12, 230.0 - std::abs(i - 2) * 6}, 9, 26, (i - 2) * 0.35),
              rgb(0x7FCB8A), 1.6);
    piece(cr, polygon({{56, 190}, {116, 190}, {108, 130}, {64, 130}}), rgb(0xFF9A8A), 2);
}

// ---- Side panel and arrows -----------------------------------------------------------------

// The panel's frame stands round the column of buttons (x 700), not round the panel's node:
// the buttons sit in its middle.
constexpr double kButtonColumnX = wardrobe::kSlotX;
constexpr double kPanelHalfWidth = 66, kPanelHalfHeight = 400;

void drawPanel(cairo_t* cr) {
    const Point c{kButtonColumnX, node::kSidePanel.y};
    const double w = kPanelHalfWidth, h = kPanelHalfHeight;
    piece(cr, roundRect(c.x - w, c.y - h, 2 * w, 2 * h, 30), rgb(0xF3D3E8), 3);
    piece(cr, roundRect(c.x - w + 9, c.y - h + 12, 2 * w - 18, 2 * h - 24, 22), rgb(0xFFF4FA), 2);
    setColour(cr, rgb(0xF8C6DC));
    for (int i = 0; i < 6; ++i) heart(cr, {c.x, c.y - 342 + i * 123}, 5);
}

void drawArrow(cairo_t* cr, Point c, double dir) {
    piece(cr, roundRect(c.x - 46, c.y - 44, 92, 88, 26), rgb(0xFF8CC6), 2.5);
    piece(cr,
          polygon({{c.x - 28, c.y - dir * 12}, {c.x, c.y + dir * 16}, {c.x + 28, c.y - dir * 12}}),
          rgb(0xFFFFFF), 1.6);
}

// ---- Category buttons ----------------------------------------------------------------------

constexpr int kButton = 112;

void tile(cairo_t* cr, Point c, Rgb colour) {
    piece(cr, roundRect(c.x - 52, c.y - 52, 104, 104, 24), colour, 2.5);
    piece(cr, roundRect(c.x - 44, c.y - 44, 88, 88, 18), lighter(colour, 0.6), 0);
}

// Draws a wardrobe item, fitted into a square of `size` around c.
void icon(cairo_t* cr, Point c, double size, const Category& cat, int item) {
    Image art = renderAtNode(cat.node, [&](cairo_t* inner) { cat.draw(inner, item); });
    const double w = art.frame.width, h = art.frame.height;
    // Find the drawing's ink inside its canvas to fit that, not the empty margins.
    cairo_surface_flush(art.surface);
    const unsigned char* data = cairo_image_surface_get_data(art.surface);
    const int stride = cairo_image_surface_get_stride(art.surface);
    int x0 = art.frame.width, y0 = art.frame.height, x1 = 0, y1 = 0;
    for (int y = 0; y < art.frame.height; ++y)
        for (int x = 0; x < art.frame.width; ++x)
            if (data[y * stride + x * 4 + 3] != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
                y1 = std::max(y1, y);
            }
    const double iw = std::max(1, x1 - x0 + 1), ih = std::max(1, y1 - y0 + 1);
    const double scale = size / std::max(iw, ih);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, scale, -scale);  // the button is drawn y up, the image rows y down
    cairo_set_source_surface(cr, art.surface, -(x0 + iw / 2), -(y0 + ih / 2));
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(art.surface);
    (void)w, (void)h;
}

// A smiling girl's head with long golden hair and a pink bow.
void hairIcon(cairo_t* cr, Point c) {
    const Rgb hair = assetgen::kDolly.hair, skin = assetgen::kDolly.skin;
    piece(cr, roundRect(c.x - 34, c.y - 38, 68, 62, 26), hair, 2);
    piece(cr, ellipse({c.x, c.y + 6}, 36, 34), hair, 2);
    piece(cr, ellipse({c.x, c.y - 2}, 25, 25), skin, 1.6);
    piece(cr,
          smooth({{c.x - 30, c.y + 6},
                  {c.x - 22, c.y + 30},
                  {c.x, c.y + 38},
                  {c.x + 22, c.y + 30},
                  {c.x + 30, c.y + 6},
                  {c.x + 12, c.y + 12},
                  {c.x - 12, c.y + 12}}),
          hair, 0);
    for (double side : {-1.0, 1.0}) {
        setColour(cr, rgb(0x3A2430));
        ellipse({c.x + side * 10, c.y - 2}, 4, 5)(cr);
        cairo_fill(cr);
        setColour(cr, rgb(0xFFFFFF));
        circle({c.x + side * 10 + 1.5, c.y}, 1.6)(cr);
        cairo_fill(cr);
        setColour(cr, rgb(0xFF7F9E), 0.45);
        ellipse({c.x + side * 16, c.y - 11}, 5, 3.2)(cr);
        cairo_fill(cr);
    }
    piece(cr, smooth({{c.x - 7, c.y - 12}, {c.x, c.y - 19}, {c.x + 7, c.y - 12}}),
          assetgen::kDolly.lips, 1.2);
    const Rgb bow = rgb(0xFF6FA5);
    for (double side : {-1.0, 1.0})
        piece(cr,
              polygon({{c.x + 20, c.y + 30},
                       {c.x + 20 + side * 14, c.y + 38},
                       {c.x + 20 + side * 12, c.y + 22}}),
              bow, 1.4);
    piece(cr, circle({c.x + 20, c.y + 30}, 4), bow, 1.2);
}

// A pair of pink party shoes, side on: a heel, the opening, a strap with a button and a bow
// on each toe.
void shoesIcon(cairo_t* cr, Point c) {
    const Rgb shoe = rgb(0xFF5C8A), sole = rgb(0xB8325C);
    for (Point at : {Point{c.x - 6, c.y + 14}, Point{c.x + 6, c.y - 18}}) {
        const auto p = [&](double dx, double dy) { return Point{at.x + dx, at.y + dy}; };
        piece(cr, polygon({p(-26, -12), p(-18, -12), p(-19, -4), p(-26, -4)}), sole, 1.2);
        piece(cr, roundRect(at.x - 12, at.y - 10, 44, 5, 2.5), sole, 1.2);
        piece(cr,
              smooth({p(-27, -5), p(0, -7), p(24, -7), p(32, -1), p(29, 7), p(16, 10), p(4, 8),
                      p(-14, 9), p(-24, 14), p(-29, 5)}),
              shoe, 1.8);
        setColour(cr, darker(shoe, 0.35));
        ellipse(p(-6, 8.5), 10, 2.6)(cr);
        cairo_fill(cr);
        setColour(cr, rgb(0xFFFFFF), 0.6);
        ellipse(p(20, 1), 6, 2.2, -0.2)(cr);
        cairo_fill(cr);
        line(cr, {p(-12, 8), p(-4, 16), p(6, 9)}, darker(shoe, 0.2), 3.5);
        piece(cr, circle(p(-4, 15.5), 2.4), rgb(0xFFFFFF), 0.8);
        for (double side : {-1.0, 1.0})
            piece(cr, polygon({p(20, 9), p(20 + side * 8, 14), p(20 + side * 8, 5)}), rgb(0xFFFFFF),
                  1.0);
        piece(cr, circle(p(20, 9), 2.2), rgb(0xFFFFFF), 0.8);
    }
}

// A big pink glove with a frilled cuff, fingers up.
void gloveIcon(cairo_t* cr, Point c) {
    const Rgb pink = rgb(0xFF8CC6);
    std::vector<Path> hand = {roundRect(c.x - 20, c.y - 30, 40, 46, 14)};
    for (int k = 0; k < 4; ++k)
        hand.push_back(
            roundRect(c.x - 20 + k * 10.5, c.y + 4, 9.5, 30 - std::abs(k - 1.5) * 5, 4.7));
    hand.push_back(ellipse({c.x - 24, c.y - 2}, 6, 13, -0.6));
    piece(cr, hand, pink, 2);
    std::vector<Path> frill;
    for (int k = -2; k <= 2; ++k) frill.push_back(circle({c.x + k * 8.5, c.y - 32}, 6.5));
    piece(cr, frill, rgb(0xFFFFFF), 1.6);
    setColour(cr, rgb(0xFFFFFF));
    heart(cr, {c.x, c.y - 10}, 7);
}

struct Button {
    const char* file;
    unsigned colour;
    std::function<void(cairo_t*, Point)> draw;
};

}  // namespace

namespace {

void generate(const assetgen::Output& out) {
    const auto fixed = [](const game::Placement& p, auto draw) {
        return renderFixed(node::at(p), p.size.width, p.size.height, draw);
    };
    write(out, wardrobe::kBackground.image,
          renderFixed(node::at(wardrobe::kBackground), game::kDesignWidth, game::kDesignHeight,
                      drawRoom));
    write(out, wardrobe::kSidePanel.image, fixed(wardrobe::kSidePanel, drawPanel));
    write(out, wardrobe::kUpArrow.image,
          fixed(wardrobe::kUpArrow, [](cairo_t* cr) { drawArrow(cr, node::kUpArrow, 1); }));
    write(out, wardrobe::kDownArrow.image,
          fixed(wardrobe::kDownArrow, [](cairo_t* cr) { drawArrow(cr, node::kDownArrow, -1); }));

    const auto item = [](Category (*cat)(), int i, double size) {
        return [cat, i, size](cairo_t* cr, Point c) { icon(cr, c, size, cat(), i); };
    };
    const Button buttons[] = {
        {"dressup_hairstyles_btn.png", 0xFFB3D1, hairIcon},
        {"dressup_dress_btn.png", 0xB3D9FF, item(dresses, 1, 74)},
        {"gloves_btn.png", 0xFFE08A, gloveIcon},
        {"bag_btn.png", 0xC9F2D6, item(bags, 0, 72)},
        {"dressup_Braclate_btn.png", 0xE3D2FB,
         [](cairo_t* cr, Point c) {
             for (int k = 0; k < 3; ++k) {
                 const unsigned colours[] = {0xF5C542, 0xFF6FA5, 0x1FC7C1};
                 cairo_new_path(cr);
                 cairo_arc(cr, c.x, c.y + 14 - k * 14, 26, 0, 2 * kPi);
                 cairo_save(cr);
                 cairo_scale(cr, 1, 1);
                 cairo_restore(cr);
                 setColour(cr, outlineFor(rgb(colours[k])));
                 cairo_set_line_width(cr, 9);
                 cairo_stroke_preserve(cr);
                 setColour(cr, rgb(colours[k]));
                 cairo_set_line_width(cr, 6);
                 cairo_stroke(cr);
             }
         }},
        {"dressup_top_btn.png", 0xFFD0C2, item(tops, 0, 74)},
        {"dressup_bottom_btn.png", 0xC2E4FF, item(bottoms, 0, 76)},
        {"coat_btn.png", 0xFFD6A5, item(coats, 0, 76)},
        {"dressup_necklace_btn.png", 0xF9D1F0, item(stockings, 1, 74)},
        {"dressup_shoes_btn.png", 0xD6F5C9, shoesIcon},
    };
    for (const Button& b : buttons) {
        const Point c{
            wardrobe::kSlotX,
            wardrobe::kSlotY[2]};  // any slot: the art is the same wherever the button stands
        write(out, b.file, renderFixed(c, kButton, kButton, [&](cairo_t* cr) {
                  tile(cr, c, rgb(b.colour));
                  b.draw(cr, c);
              }));
    }
}

const assetgen::AssetModule reg("dressup-room", generate);

}  // namespace
}  // namespace dressup
