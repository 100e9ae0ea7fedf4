#include "review/Sheets.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "app/Placement.h"

namespace assetgen::review {
namespace {

using game::kDesignHeight;
using game::kDesignWidth;
// A cell is a square with a kLabel strip below it for the caption; six columns make a sheet 6 *
// 220 = 1320 pixels wide.
constexpr int kCell = 220;
constexpr int kLabel = 34;
constexpr int kColumns = 6;
constexpr int kHeader = 50;

// The caller owns the returned surface and must destroy it. Cairo signals a failed load with an
// error surface, not null, hence the status check.
cairo_surface_t* loadPng(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip trims the last squares at the edge: a width of 210 takes 18 squares of 12, which
    // would cover 216.
    cairo_clip(cr);
    const double square = 12;
    for (int row = 0; row * square < h; ++row) {
        for (int col = 0; col * square < w; ++col) {
            const double shade = (row + col) % 2 ? 0.86 : 0.96;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + col * square, y + row * square, square, square);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void label(cairo_t* cr, const std::string& text, double x, double y, double size, double maxWidth) {
    cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Text width grows roughly in proportion to font size, so one correction is enough: 428 wide
    // at size 13 with room for 214 becomes size 6.5. The extents are measured again because
    // centring needs the new width.
    if (e.x_advance > maxWidth) {
        cairo_set_font_size(cr, size * maxWidth / e.x_advance);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    cairo_move_to(cr, x - e.x_advance / 2, y);
    cairo_set_source_rgb(cr, 0.15, 0.1, 0.15);
    cairo_show_text(cr, text.c_str());
}

void missingMark(cairo_t* cr, double x, double y, double w, double h) {
    cairo_set_source_rgba(cr, 0.9, 0.1, 0.1, 0.8);
    cairo_set_line_width(cr, 4);
    // The box and both diagonals form one path, so the single stroke applies the alpha once and
    // the crossings do not turn darker.
    cairo_rectangle(cr, x, y, w, h);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x, y + h);
    cairo_stroke(cr);
}

bool savePng(cairo_surface_t* s, const std::string& path) {
    return cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::vector<std::string> renderContactSheet(const std::string& resourceDir,
                                            const std::vector<std::string>& files,
                                            const std::string& title, const std::string& outPath) {
    // Rounds up to whole rows: 13 files give (13 + 5) / 6 = 3. With no files, one blank row
    // remains.
    const int rows = std::max<int>(1, (static_cast<int>(files.size()) + kColumns - 1) / kColumns);
    const int width = kColumns * kCell;
    const int height = kHeader + rows * (kCell + kLabel);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    label(cr, title, width / 2.0, 34, 26, width);
    std::vector<std::string> missing;
    for (size_t i = 0; i < files.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kCell;
        const double y = kHeader + static_cast<double>(i / kColumns) * (kCell + kLabel);
        const double box = kCell - 10;
        checkerboard(cr, x + 5, y + 5, box, box);
        std::string caption = files[i];
        if (cairo_surface_t* img = loadPng(resourceDir + "/" + files[i])) {
            const int w = cairo_image_surface_get_width(img),
                      h = cairo_image_surface_get_height(img);
            // The longer side sets the scale, and the cap of 1.0 keeps small images from being
            // enlarged. A 420 x 210 image in the 210 box gets k = 0.5, is drawn 210 x 105 and
            // moves down by 52.5 to sit in the middle.
            const double k = std::min(1.0, box / std::max(w, h));
            cairo_save(cr);
            cairo_translate(cr, x + 5 + (box - w * k) / 2, y + 5 + (box - h * k) / 2);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(img);
            caption += "  " + std::to_string(w) + "x" + std::to_string(h);
        } else {
            missingMark(cr, x + 5, y + 5, box, box);
            missing.push_back(files[i]);
        }
        label(cr, caption, x + kCell / 2.0, y + kCell + 16, 13, kCell - 6);
    }
    cairo_destroy(cr);
    savePng(sheet, outPath);
    cairo_surface_destroy(sheet);
    return missing;
}

void drawLayers(cairo_t* cr, const std::string& resourceDir, const std::vector<Layer>& layers,
                std::vector<std::string>& missing) {
    for (const Layer& layer : drawingOrder(layers)) {
        const double px = layer.x, py = kDesignHeight - layer.y;  // y up to pixel rows
        cairo_surface_t* img = loadPng(resourceDir + "/" + layer.file);
        if (!img) {
            // The image's own size is unknown here, so the mark has a fixed size around the
            // layer's position.
            missingMark(cr, px - 20, py - 20, 40, 40);
            missing.push_back(layer.file);
            continue;
        }
        const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        cairo_save(cr);
        // The origin moves to the layer's position before scaling, and the image is then shifted
        // by half its unscaled size, so its centre stays on (px, py) at any scale.
        cairo_translate(cr, px, py);
        cairo_scale(cr, layer.scaleX, layer.scaleY);
        cairo_set_source_surface(cr, img, -w / 2.0, -h / 2.0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(img);
    }
}

// Opens label to other files, which cannot reach it inside the unnamed namespace.
void drawLabel(cairo_t* cr, const std::string& text, double x, double y, double size,
               double maxWidth) {
    label(cr, text, x, y, size, maxWidth);
}

std::vector<std::string> renderComposite(const std::string& resourceDir,
                                         const std::vector<Layer>& layers,
                                         const std::string& outPath) {
    cairo_surface_t* canvas =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kDesignWidth, kDesignHeight);
    cairo_t* cr = cairo_create(canvas);
    // The canvas has no alpha channel, so this pattern is what shows wherever the layers are
    // transparent.
    checkerboard(cr, 0, 0, kDesignWidth, kDesignHeight);
    std::vector<std::string> missing;
    drawLayers(cr, resourceDir, layers, missing);
    cairo_destroy(cr);
    savePng(canvas, outPath);
    cairo_surface_destroy(canvas);
    return missing;
}

}  // namespace assetgen::review
