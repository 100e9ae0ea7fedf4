/*
 * Draws text as outlines rather than plain glyphs, so that one path can be stroked in layers and
 * then filled. The title and label functions both start from centredTextPath, which leaves the
 * words as the current path, and both end with that path gone. Measuring and drawing share one
 * font selection, so a width from textWidth matches what is later drawn at the same size.
 * heartPath only builds a shape, and its caller paints it.
 */
#include "shell/Paint.h"

#include <cairo-ft.h>

#include <cstring>

namespace assetgen::shell {
namespace {

constexpr const char* kFontFamily = "Comic Neue";

void selectTitleFont(cairo_t* cr, double size) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

// Sets the words as the current path, centred on (cx, cy), ready for a round-joined border;
// returns their extents.
cairo_text_extents_t centredTextPath(cairo_t* cr, const char* text, double cx, double cy,
                                     double size) {
    selectTitleFont(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Centres the ink vertically, not the baseline. With a y_bearing of -20 and a height of 20 the
    // baseline lands at cy + 10, and the ink runs from cy - 10 to cy + 10.
    cairo_move_to(cr, cx - e.x_advance / 2, cy - e.y_bearing - e.height / 2);
    cairo_text_path(cr, text);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    return e;
}

}  // namespace

void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.45 * s);
    cairo_curve_to(cr, cx - 0.6 * s, cy + 0.05 * s, cx - 0.55 * s, cy - 0.5 * s, cx, cy - 0.2 * s);
    cairo_curve_to(cr, cx + 0.55 * s, cy - 0.5 * s, cx + 0.6 * s, cy + 0.05 * s, cx, cy + 0.45 * s);
    cairo_close_path(cr);
}

double textWidth(cairo_t* cr, const char* text, double size) {
    selectTitleFont(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    return e.x_advance;
}

void drawTitleText(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb fill,
                   Rgb fillBottom) {
    const cairo_text_extents_t e = centredTextPath(cr, text, cx, cy, size);
    setColour(cr, kOutline, 0.8);
    // A stroke lies half outside its path. At size 100 the outline reaches 11 units out and the
    // white 7.5, so 3.5 units of outline stay visible. The fill comes last to cover the strokes'
    // inner halves.
    cairo_set_line_width(cr, size * 0.22);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, size * 0.15);
    cairo_stroke_preserve(cr);
    fillVertical(cr, fill, fillBottom, cy - e.height / 2, cy + e.height / 2);
    cairo_new_path(cr);
}

void drawLabelText(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb outline) {
    centredTextPath(cr, text, cx, cy, size);
    setColour(cr, outline, 0.9);
    cairo_set_line_width(cr, size * 0.14);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

bool titleFontAvailable() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    selectTitleFont(cr, 10);
    bool found = false;
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    if (cairo_scaled_font_get_type(font) == CAIRO_FONT_TYPE_FT) {
        // The face may be used only between lock and unlock, so the name is compared before
        // unlocking. A missing family is silently replaced by another, which is why the name needs
        // checking.
        FT_Face face = cairo_ft_scaled_font_lock_face(font);
        found = face && face->family_name && std::strcmp(face->family_name, kFontFamily) == 0;
        cairo_ft_scaled_font_unlock_face(font);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return found;
}

}  // namespace assetgen::shell
