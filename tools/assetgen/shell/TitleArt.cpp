/*
 * Sizes both lines of the name from one measurement, draws them above and below cy, then places
 * the crown from the measured width of the top line.
 */
#include "shell/TitleArt.h"

#include <algorithm>

#include "shell/Paint.h"

namespace assetgen::shell {

void drawGameTitle(cairo_t* cr, double cx, double cy, double width) {
    // Fit the longer line into the width; the top line is a little smaller.
    const double unit =
        std::max(textWidth(cr, kGameTitleTop, 100), textWidth(cr, kGameTitleBottom, 100));
    // Text width grows in proportion to size, so one measurement at 100 is enough. If the longer
    // line measures 460 and width is 560, size is 100 * 515.2 / 460 = 112. The 8% held back leaves
    // room for the borders, which reach beyond the letters.
    const double size = 100 * (width * 0.92) / unit;
    const double top = size * 0.88;
    const double lineGap = size * 0.5;
    drawTitleText(cr, kGameTitleTop, cx, cy - lineGap, top, rgb(0xFFB3D9), rgb(0xF0589A));
    drawTitleText(cr, kGameTitleBottom, cx, cy + lineGap, size, rgb(0xD7B8FF), rgb(0x9A63E8));
    // A small crown sitting on the first letter.
    const double w = textWidth(cr, kGameTitleTop, top);
    // Half the line's width left of centre is where the first letter starts.
    const double crownX = cx - w / 2 + top * 0.18, crownY = cy - lineGap - top * 0.62;
    const double s = top * 0.42;
    cairo_move_to(cr, crownX - s * 0.5, crownY + s * 0.3);
    cairo_line_to(cr, crownX - s * 0.55, crownY - s * 0.25);
    cairo_line_to(cr, crownX - s * 0.25, crownY + s * 0.02);
    cairo_line_to(cr, crownX, crownY - s * 0.4);
    cairo_line_to(cr, crownX + s * 0.25, crownY + s * 0.02);
    cairo_line_to(cr, crownX + s * 0.55, crownY - s * 0.25);
    cairo_line_to(cr, crownX + s * 0.5, crownY + s * 0.3);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_rotate(cr, 0);
    fillGradientOutlined(cr, rgb(0xFFF1A6), rgb(0xFFC43D), crownY - s * 0.4, crownY + s * 0.3, 3);
    cairo_restore(cr);
}

}  // namespace assetgen::shell
