/*
 * Paints four skin treatments over the face: foam, clay, rose cream and honey. Each public
 * function passes its texture as a lambda to treatment(), which clips it to the face outline
 * inside an off-screen group, has the untreated parts removed from that group and paints the rest
 * onto the canvas. A texture lays its base colour first and its details on top. Each function
 * seeds its own generator, so changing the random draws of one mask leaves the other three alone.
 * The y axis points up: 640 is the top of the fill and 330 its bottom.
 */
#include "spa/Masks.h"

#include <cmath>
#include <functional>
#include <vector>

#include "spa/FaceModel.h"
#include "spa/Paint.h"

namespace assetgen::spa {

namespace {

// Points along the mask's edge, a few units apart.
std::vector<Point> maskEdge(cairo_t* cr) {
    cairo_new_path(cr);
    face::maskShapePath(cr);
    // The flat copy replaces curves with short straight segments, so the loop has no curve
    // elements to handle.
    cairo_path_t* path = cairo_copy_path_flat(cr);
    cairo_new_path(cr);
    std::vector<Point> pts;
    // A header's length counts itself plus the points after it, so adding it lands on the next
    // header. A line has length 2; a close has length 1 and no point, so reading i + 1 for it
    // would be wrong.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& d = path->data[i];
        if (d.header.type == CAIRO_PATH_MOVE_TO || d.header.type == CAIRO_PATH_LINE_TO) {
            pts.push_back({path->data[i + 1].point.x, path->data[i + 1].point.y});
        }
    }
    cairo_path_destroy(path);
    return pts;
}

// Draws a treatment: its texture, kept to the face, with the untreated parts cut away.
void treatment(cairo_t* cr, const std::function<void()>& texture) {
    // The group keeps the cut below away from what is already on the canvas: it can only touch
    // paint the texture has just laid down.
    cairo_push_group(cr);
    cairo_save(cr);
    face::outlinePath(cr);
    cairo_clip(cr);
    texture();
    cairo_restore(cr);
    // Runs after the restore has lifted the clip, so the face outline does not limit the cut.
    face::cutUntreatedParts(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void baseFill(cairo_t* cr, Rgb top, Rgb bottom, double alpha) {
    face::maskShapePath(cr);
    fillVertical(cr, top, bottom, 640, 330, alpha);
    cairo_new_path(cr);
}

void rimLine(cairo_t* cr, Rgb c) {
    face::maskShapePath(cr);
    setColour(cr, c, 0.55);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void bubble(cairo_t* cr, double x, double y, double r) {
    circlePath(cr, x, y, r);
    setColour(cr, {1, 1, 1}, 0.75);
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0x9FD3EE), 0.85);
    cairo_set_line_width(cr, r > 8 ? 1.8 : 1.3);
    cairo_stroke(cr);
    circlePath(cr, x - r * 0.35, y + r * 0.35, r * 0.28);
    setColour(cr, {1, 1, 1}, 1);
    cairo_fill(cr);
}

}  // namespace

void drawSoapMask(cairo_t* cr) {
    // Taken before treatment() starts, because maskEdge() throws away the current path.
    const std::vector<Point> edge = maskEdge(cr);
    treatment(cr, [&] {
        baseFill(cr, rgb(0xFFFFFF), rgb(0xEEF6FB), 0.96);
        Rng rng(0x50A9);
        for (int i = 0; i < 18; ++i) {
            softSpot(cr, rng.range(250, 530), rng.range(340, 640), rng.range(18, 34), rgb(0xCFE6F2),
                     0.45);
        }
        // a foamy, bubbly rim
        for (size_t i = 0; i < edge.size(); i += 2) {
            const double r = rng.range(8, 14);
            circlePath(cr, edge[i].x, edge[i].y, r);
            setColour(cr, {1, 1, 1}, 0.97);
            cairo_fill_preserve(cr);
            setColour(cr, rgb(0xB5DCEF), 0.6);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 130; ++i) {
            bubble(cr, rng.range(245, 540), rng.range(335, 640), rng.range(3.5, 13));
        }
    });
}

void drawClayMask(cairo_t* cr) {
    const Rgb clay = rgb(0x98C77F);
    treatment(cr, [&] {
        baseFill(cr, lighter(clay, 0.12), darker(clay, 0.06), 1.0);
        Rng rng(0xC1A7);
        // smoothed-on strokes of the spatula
        for (int i = 0; i < 34; ++i) {
            const double x = rng.range(250, 520), y = rng.range(340, 640);
            const double len = rng.range(26, 48), bend = rng.range(-10, 10);
            cairo_move_to(cr, x, y);
            // Both control points are shifted by bend, so the middle of the stroke moves by three
            // quarters of it: a bend of 10 lifts it 7.5 units.
            cairo_curve_to(cr, x + len * 0.3, y + bend, x + len * 0.7, y + bend, x + len, y);
            setColour(cr, lighter(clay, 0.35), 0.55);
            cairo_set_line_width(cr, rng.range(5, 9));
            cairo_stroke(cr);
        }
        for (int i = 0; i < 160; ++i) {
            circlePath(cr, rng.range(240, 545), rng.range(330, 645), rng.range(1.2, 2.6));
        }
        setColour(cr, darker(clay, 0.25), 0.5);
        // One fill covers the 160 specks together, so the half-clear colour does not darken where
        // two of them overlap.
        cairo_fill(cr);
        rimLine(cr, darker(clay, 0.3));
    });
}

void drawRoseMask(cairo_t* cr) {
    const Rgb rose = rgb(0xF6A6C6);
    treatment(cr, [&] {
        baseFill(cr, lighter(rose, 0.2), rose, 1.0);
        Rng rng(0x7053);
        // creamy swirls
        for (int i = 0; i < 22; ++i) {
            const double x = rng.range(260, 520), y = rng.range(345, 630);
            const double r = rng.range(10, 20);
            cairo_new_sub_path(cr);
            // The sweep lies between 2 and 6 radians, less than a full turn of about 6.28, so a
            // swirl stays open.
            cairo_arc(cr, x, y, r, rng.range(0, 2), rng.range(4, 6));
            setColour(cr, lighter(rose, 0.55), 0.8);
            cairo_set_line_width(cr, rng.range(4, 7));
            cairo_stroke(cr);
        }
        for (int i = 0; i < 12; ++i) {
            gloss(cr, rng.range(260, 520), rng.range(350, 630), rng.range(6, 11), 3.5, 0.6);
        }
        rimLine(cr, darker(rose, 0.2));
    });
}

void drawHoneyMask(cairo_t* cr) {
    const Rgb honey = rgb(0xF7B928);
    treatment(cr, [&] {
        baseFill(cr, rgb(0xFFD866), honey, 0.95);
        // a faint honeycomb
        const double r = 16;
        for (int row = 0; row < 22; ++row) {
            for (int col = 0; col < 14; ++col) {
                // Flat-topped hexagons of radius 16: columns stand 24 apart, rows about 27.7, and
                // odd columns move up half a row, about 13.9, so that neighbours share edges. The
                // grid reaches far above the face; the clip in treatment() trims it.
                const double cx = 230 + col * r * 1.5;
                const double cy = 320 + row * r * 1.732 + (col % 2) * r * 0.866;
                for (int k = 0; k < 6; ++k) {
                    const double a = k * M_PI / 3;
                    if (k == 0)
                        cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
                    else
                        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
                }
                cairo_close_path(cr);
            }
        }
        // Neighbouring cells trace their common edge twice, but a single stroke of the whole path
        // keeps that edge as faint as the others.
        setColour(cr, darker(honey, 0.2), 0.22);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // drips running down the cheeks and chin
        const Point drips[] = {{300, 400}, {352, 356}, {430, 352}, {484, 398}};
        for (const Point d : drips) {
            // a drop running down: thin where it leaves the honey, round at its end
            cairo_move_to(cr, d.x - 5, d.y + 28);
            cairo_curve_to(cr, d.x - 5, d.y + 6, d.x - 9, d.y - 4, d.x - 9, d.y - 12);
            cairo_arc_negative(cr, d.x, d.y - 12, 9, M_PI, 0);
            cairo_curve_to(cr, d.x + 9, d.y - 4, d.x + 5, d.y + 6, d.x + 5, d.y + 28);
            cairo_close_path(cr);
            setColour(cr, darker(honey, 0.06), 0.95);
            cairo_fill(cr);
            gloss(cr, d.x - 3, d.y - 10, 2.5, 4, 0.8);
        }
        Rng rng(0x4E7);
        for (int i = 0; i < 10; ++i) {
            gloss(cr, rng.range(270, 510), rng.range(360, 620), rng.range(8, 14), 4, 0.65);
        }
        rimLine(cr, darker(honey, 0.25));
    });
}

}  // namespace assetgen::spa
