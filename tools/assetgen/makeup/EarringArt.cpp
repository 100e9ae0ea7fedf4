/*
 * Draws earrings that hang down from (0, 0), the point where they meet the lobe, with y pointing
 * up. drawOne picks the parts for a style and finishes with the gold ring, and drawPair places
 * that same drawing at the left lobe and hands it to bothSides. The butterfly borrows its art from
 * the face stickers. The reaches in dropLength are plain constants that have to be kept in step
 * with the drawing code by hand.
 */
#include "makeup/EarringArt.h"

#include <cmath>

#include "makeup/CheekArt.h"
#include "makeup/Features.h"
#include "makeup/Ink.h"

namespace assetgen::makeup::earrings {
namespace {

const Rgb kGold = rgb(0xF2C14E);

// Starts at -2, inside the ring of radius 3.6 that drawOne paints last, so the top end is hidden.
// `length` is the depth of the lower end below the lobe: 14 for the pearl, whose top lies at
// -13.5.
void chain(cairo_t* cr, double length) {
    cairo_move_to(cr, 0, -2);
    cairo_line_to(cr, 0, -length);
    setColour(cr, darker(kGold, 0.1));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// The caller must have built the closed shape as the current path; `radius` only sizes the
// gradient.
void gem(cairo_t* cr, Rgb c, double radius) {
    fillRadial(cr, -0.3 * radius, 0.3 * radius, 1.4 * radius, lighter(c, 0.5), c);
    outline(cr, 1.8);
}

// The circle's centre is one radius below the lobe, so its top touches (0, 0). The 4.5 stroke over
// the 7 stroke leaves a dark rim of 1.25 on either side, and the short accent arc lies at the
// upper left.
void hoop(cairo_t* cr, const EarringLook& look) {
    cairo_arc(cr, 0, -17, 17, 0, 2 * M_PI);
    setColour(cr, darker(look.main, 0.25));
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    setColour(cr, look.main);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    cairo_arc(cr, 0, -17, 17, 2.3, 2.9);
    setColour(cr, look.accent);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The petals leave a gap in the middle, which the accent disc covers. With r = 12 they have a
// radius of 5.4 and sit 7.2 out, so the gap starts 1.8 from the centre and the disc reaches 4.56.
void flower(cairo_t* cr, const EarringLook& look, double cy, double r) {
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        cairo_new_sub_path(cr);
        cairo_arc(cr, r * 0.6 * std::cos(a), cy + r * 0.6 * std::sin(a), r * 0.45, 0, 2 * M_PI);
    }
    fillUnionOutlined(cr, look.main, 1.6);
    cairo_arc(cr, 0, cy, r * 0.38, 0, 2 * M_PI);
    fillOutlined(cr, look.accent, 1.4);
}

void rainbowDrop(cairo_t* cr) {
    const unsigned bands[] = {0xFF7F9F, 0xFFC46A, 0xFFF07A, 0x8CE0A0, 0x8FD3FF, 0xB59CFF};
    cairo_move_to(cr, 0, -6);
    cairo_curve_to(cr, 14, -22, 14, -40, 0, -40);
    cairo_curve_to(cr, -14, -40, -14, -22, 0, -6);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = 0; i < 6; ++i) {
        // Bands step down by 6 from y = -6 and are 6.2 high, so neighbours overlap by 0.2 and no
        // seam shows. The sixth ends at -42, past the drop's lowest point at -40, and the clip
        // trims the rest.
        cairo_rectangle(cr, -16, -6 - (i + 1) * 6.0, 32, 6.2);
        setColour(cr, rgb(bands[i]));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    outline(cr, 1.8);
    softSpot(cr, -4, -28, 3, 5, rgb(0xFFFFFF), 0.7);
}

// Stems come first because they end inside the fruit: the left one stops at -24 and its cherry
// reaches up to -22.
void cherries(cairo_t* cr, const EarringLook& look) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -2, -8, -8, -14, -8, -24);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 2, -10, 8, -16, 8, -26);
    setColour(cr, look.accent);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 6, 4, 12, 2, 14, -2);
    cairo_curve_to(cr, 8, -4, 4, -2, 0, 0);
    fillOutlined(cr, lighter(look.accent, 0.2), 1.2);
    cairo_arc(cr, -8, -30, 8, 0, 2 * M_PI);
    gem(cr, look.main, 8);
    cairo_arc(cr, 8, -32, 8, 0, 2 * M_PI);
    gem(cr, look.main, 8);
}

void moon(cairo_t* cr, const EarringLook& look) {
    chain(cr, 12);
    cairo_save(cr);
    cairo_translate(cr, 0, -28);
    // Both arcs stop short of +x and run in opposite directions, leaving a crescent open to the
    // right, where the small star sits.
    cairo_arc(cr, 0, 0, 15, 0.8, 2 * M_PI - 0.8);
    cairo_arc_negative(cr, 8, 2, 11, 2 * M_PI - 1.2, 1.2);
    cairo_close_path(cr);
    gem(cr, look.main, 12);
    starPath(cr, 8, -4, 5, 2.2, 5, kTipUpInDesign);
    setColour(cr, look.accent);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void drawOne(cairo_t* cr, const EarringLook& look) {
    cairo_save(cr);
    switch (look.style) {
        case EarringStyle::Hoop:
            hoop(cr, look);
            break;
        case EarringStyle::Pearl:
            chain(cr, 14);
            cairo_arc(cr, 0, -23, 9.5, 0, 2 * M_PI);
            fillRadial(cr, -3, -20, 14, rgb(0xFFFFFF), rgb(0xE8D8E8));
            outline(cr, 1.8);
            softSpot(cr, -3, -20, 3, 3, rgb(0xFFFFFF), 0.9);
            break;
        case EarringStyle::Heart:
            chain(cr, 12);
            heartPath(cr, 0, -26, 24);
            gem(cr, look.main, 12);
            break;
        case EarringStyle::Star:
            chain(cr, 10);
            starPath(cr, 0, -24, 14, 6.5, 5, kTipUpInDesign);
            gem(cr, look.main, 12);
            break;
        case EarringStyle::Cherry:
            cherries(cr, look);
            break;
        case EarringStyle::Daisy:
            flower(cr, look, -8, 12);
            break;
        case EarringStyle::Rainbow:
            chain(cr, 8);
            rainbowDrop(cr);
            break;
        case EarringStyle::Moon:
            moon(cr, look);
            break;
        case EarringStyle::Butterfly:
            chain(cr, 10);
            cheeks::drawSticker(cr, Sticker::Butterfly, {0, -24}, 30);
            break;
    }
    // Every earring hangs from a small gold ring in the lobe.
    cairo_arc(cr, 0, 0, 3.6, 0, 2 * M_PI);
    fillOutlined(cr, kGold, 1.4);
    cairo_restore(cr);
}

// Each value leaves some room below the art. The pearl ends at -23 - 9.5 = -32.5 and reports 36;
// the moon ends at -28 - 15 = -43 and reports 46.
double dropLength(const EarringLook& look) {
    switch (look.style) {
        case EarringStyle::Hoop:
            return 40;
        case EarringStyle::Pearl:
            return 36;
        case EarringStyle::Heart:
            return 40;
        case EarringStyle::Star:
            return 42;
        case EarringStyle::Cherry:
            return 44;
        case EarringStyle::Daisy:
            return 26;
        case EarringStyle::Rainbow:
            return 44;
        case EarringStyle::Moon:
            return 46;
        case EarringStyle::Butterfly:
            return 46;
    }
    return 40;
}

void drawPair(cairo_t* cr, const EarringLook& look) {
    bothSides(cr, face::kMidX, [&] {
        cairo_save(cr);
        cairo_translate(cr, face::kEarLobeLeft.x, face::kEarLobeLeft.y);
        // Scaling after the translation keeps the lobe fixed while the earring grows, so a
        // dropLength of 40 covers 56 design units here.
        cairo_scale(cr, 1.4, 1.4);
        drawOne(cr, look);
        cairo_restore(cr);
    });
}

}  // namespace assetgen::makeup::earrings
