/*
 * Paints the small particle images and writes one PNG per table row. writeTextures gives a row's
 * painter a fresh transparent canvas, then saves the result under the row's name. Painters work in
 * raw pixels with y growing downward, so shapes are placed around kHalf. The bold shapes share one
 * routine that takes their outline as a function.
 */
#include "particles/Textures.h"

#include <cairo.h>

#include <numbers>

#include "common/Paint.h"

namespace assetgen::particles {
namespace {

constexpr int kSize = 64;
constexpr double kHalf = kSize / 2.0;

using Painter = void (*)(cairo_t*);

// A plump five-pointed star, white with a slightly grey rim so it still reads on pale skin.
void paintStar(cairo_t* cr) {
    // A five-pointed star reaches further up than down: with radius 29 around y = 34 it spans 5 to
    // about 57.5, so the 2 pixel shift roughly centres it.
    starPath(cr, kHalf, kHalf + 2, 29, 14, 5, kTipUpInPixels);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0.82, 0.82, 0.86, 1);
    cairo_set_line_width(cr, 4);
    // The rim goes first and the white fill then covers its inner half, so 2 of the 4 pixels show,
    // all outside the star.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// A four-pointed twinkle around a glowing core.
void paintSparkle(cairo_t* cr) {
    // The glow fades to nothing at radius 32, exactly the image edge, so painting the whole canvas
    // leaves no visible square.
    cairo_pattern_t* glow = cairo_pattern_create_radial(kHalf, kHalf, 0, kHalf, kHalf, kHalf);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    const double tip = 31, waist = 4;
    cairo_move_to(cr, kHalf, kHalf - tip);
    // Both control points coincide close to the centre, which pulls the side inward and leaves
    // thin points. A larger `waist` makes the twinkle fatter.
    cairo_curve_to(cr, kHalf + waist, kHalf - waist, kHalf + waist, kHalf - waist, kHalf + tip,
                   kHalf);
    cairo_curve_to(cr, kHalf + waist, kHalf + waist, kHalf + waist, kHalf + waist, kHalf,
                   kHalf + tip);
    cairo_curve_to(cr, kHalf - waist, kHalf + waist, kHalf - waist, kHalf + waist, kHalf - tip,
                   kHalf);
    cairo_curve_to(cr, kHalf - waist, kHalf - waist, kHalf - waist, kHalf - waist, kHalf,
                   kHalf - tip);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// A soft round puff, for steam.
void paintSoft(cairo_t* cr) {
    cairo_pattern_t* puff = cairo_pattern_create_radial(kHalf, kHalf, 0, kHalf, kHalf, kHalf);
    cairo_pattern_add_color_stop_rgba(puff, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(puff, 0.5, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(puff, 1, 1, 1, 1, 0);
    cairo_set_source(cr, puff);
    cairo_paint(cr);
    cairo_pattern_destroy(puff);
}

// A falling water drop (round below, pointed above) with a highlight.
void paintDrop(cairo_t* cr) {
    cairo_move_to(cr, kHalf, 4);
    cairo_curve_to(cr, kHalf + 6, 20, kHalf + 20, 30, kHalf + 20, 42);
    // With y down, 0 to pi sweeps through the bottom. The arc starts where the curve ended, at
    // (kHalf + 20, 42), so the side runs into it without a step.
    cairo_arc(cr, kHalf, 42, 20, 0, std::numbers::pi);
    cairo_curve_to(cr, kHalf - 20, 30, kHalf - 6, 20, kHalf, 4);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.86, 0.93, 1, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.62, 0.78, 0.95, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, kHalf - 7, 42, 5, 0, 2 * std::numbers::pi);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

// A white shape with a thick dark rim and a shine in its upper left.
void paintBold(cairo_t* cr, void (*path)(cairo_t*)) {
    // `path` must only build the outline and paint nothing, since both the stroke and the fill use
    // it. The fill leaves 4.5 of the 9 pixel rim showing.
    path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 0.3, 0.16, 0.34);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, kHalf - 8, kHalf - 6, 4.5, 0, 2 * std::numbers::pi);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

void paintBoldStar(cairo_t* cr) {
    paintBold(cr, [](cairo_t* c) { starPath(c, kHalf, kHalf + 2, 26, 13, 5, kTipUpInPixels); });
}

// A round heart, point down (rows grow downward).
void paintBoldHeart(cairo_t* cr) {
    paintBold(cr, [](cairo_t* c) {
        const double top = kHalf - 12, bottom = kHalf + 24, w = 25;
        cairo_move_to(c, kHalf, bottom);
        // The outline climbs the left side, crosses both lobes with a dip at top - 2, and comes
        // down the right. The offsets mirror each other around kHalf, so change both sides
        // together.
        cairo_curve_to(c, kHalf - w * 0.6, kHalf + 10, kHalf - w * 1.1, kHalf - 2, kHalf - w, top);
        cairo_curve_to(c, kHalf - w * 0.9, top - 14, kHalf - 4, top - 14, kHalf, top - 2);
        cairo_curve_to(c, kHalf + 4, top - 14, kHalf + w * 0.9, top - 14, kHalf + w, top);
        cairo_curve_to(c, kHalf + w * 1.1, kHalf - 2, kHalf + w * 0.6, kHalf + 10, kHalf, bottom);
        cairo_close_path(c);
    });
}

struct TextureFile {
    const char* name;
    Painter paint;
};

constexpr TextureFile kTextures[] = {
    {kStarTexture, paintStar},         {kSparkleTexture, paintSparkle},
    {kSoftTexture, paintSoft},         {kDropTexture, paintDrop},
    {kBoldStarTexture, paintBoldStar}, {kBoldHeartTexture, paintBoldHeart},
};

}  // namespace

void writeTextures(const Output& out) {
    for (const TextureFile& t : kTextures) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
        // A new context per image keeps one painter's line width and join from carrying over into
        // the next.
        cairo_t* cr = cairo_create(s);
        t.paint(cr);
        cairo_destroy(cr);
        out.writePng(t.name, s);
        cairo_surface_destroy(s);
    }
}

}  // namespace assetgen::particles
