#include "makeup/Thumbnails.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "makeup/CheekArt.h"
#include "makeup/EarringArt.h"
#include "makeup/Ink.h"
#include "makeup/Layers.h"
#include "makeup/Nodes.h"

namespace assetgen::makeup {
namespace {

struct ThumbInfo {
    const char* pattern;  // "..._%02d.png"
    Rgb card;
    Point view;    // design point at the window's centre
    double scale;  // window pixels per design unit
};

// Indexed by Family.
const ThumbInfo kThumbInfo[kFamilies] = {
    {place::kLensThumbs.image, rgb(0x9CCBFF), {302, 552}, 0.92},
    {place::kEyeShadowThumbs.image, rgb(0xF3B0E6), {300, 576}, 0.72},
    {place::kEyelinerThumbs.image, rgb(0xC0A8F8), {296, 574}, 0.72},
    {place::kEyelashThumbs.image, rgb(0xA9B4F8), {298, 576}, 0.72},
    {place::kEyebrowThumbs.image, rgb(0xE8C29A), {300, 592}, 0.72},
    {place::kBlushThumbs.image, rgb(0xFFB0C4), {296, 505}, 0.62},
    {place::kLipsThumbs.image, rgb(0xFF9AA8), {386, 400}, 0.92},
    {place::kHairThumbs.image, rgb(0xFFB3D1), {388, 548}, 0.165},
    // Earrings and stickers show the item itself: no close-up view.
    {place::kEarringThumbs.image, rgb(0xFFD66E), {0, 0}, 0.0},
    {place::kTattooThumbs.image, rgb(0x9FE8C0), {0, 0}, 0.0},
};

constexpr double kWinW = 96, kWinH = 134;

void cardFrame(cairo_t* cr, Rgb c) {
    const double w = node::kThumbWidth, h = node::kThumbHeight;
    // The shadow's lower edge is at -74 and the card's at -72, so a strip of 2 shows beneath the
    // card.
    roundedRectPath(cr, -w / 2 + 2, -h / 2 + 1, w - 4, h - 4, 18);
    setColour(cr, kOutline, 0.25);
    cairo_fill(cr);
    roundedRectPath(cr, -w / 2 + 2, -h / 2 + 3, w - 4, h - 5, 18);
    fillVertical(cr, lighter(c, 0.35), c, h / 2, -h / 2);
    outline(cr, 2.5);
}

void window(cairo_t* cr) {
    roundedRectPath(cr, -kWinW / 2, -kWinH / 2 + 1, kWinW, kWinH, 13);
}

// The girl (dolly, the first) wearing variant `index` of `f` and her defaults elsewhere.
std::vector<Layer> wearing(Family f, int index, const FaceLayers& face) {
    auto at = [](const NodeBox& b) { return b.position; };
    // Gives the pictured family its variant and any other family its default.
    auto pick = [&](Family g, int def) { return face.variant(g, g == f ? index : def); };
    // Listed back to front: the eye whites and lens lie behind the girl's image. The layers borrow
    // surfaces that face owns, so face has to outlive the list.
    std::vector<Layer> layers = {
        {face.whites.get(), at(node::kBackEye)},
        {pick(Family::Lens, 0), at(node::kEyes)},
        {face.girls[0].get(), at(node::kGirl)},
    };
    // These have no default look, so they appear only on their own thumbnails.
    for (Family g : {Family::Shadow, Family::Liner, Family::Lash, Family::Blush}) {
        if (g == f) layers.push_back({face.variant(g, index), at(overlayBox(g))});
    }
    layers.push_back({pick(Family::Brow, 0), at(node::kEyebrow)});
    layers.push_back({face.teeth.get(), at(node::kTeeth)});
    layers.push_back({pick(Family::Lips, 0), at(node::kLips)});
    if (f == Family::Hair) layers.push_back({face.variant(f, index), at(node::kHair)});
    return layers;
}

void closeUp(cairo_t* cr, Family f, int index, const FaceLayers& face) {
    const ThumbInfo& info = kThumbInfo[static_cast<int>(f)];
    cairo_save(cr);
    // Scaling is set before the shift, so a design point p lands at (p - view) * scale. With the
    // lips' scale of 0.92, the 96-wide window shows about 104 design units.
    cairo_scale(cr, info.scale, info.scale);
    cairo_translate(cr, -info.view.x, -info.view.y);
    paintLayers(cr, wearing(f, index, face));
    cairo_restore(cr);
}

void item(cairo_t* cr, Family f, int index) {
    if (f == Family::Earrings) {
        // Scaled to fill the window and hung so the whole drop sits in the middle.
        const double drop = earrings::dropLength(kEarrings[index]);
        // A drop of 50 is doubled to 100 and hung from y 50 to -50; one of 40 stops at 2.3 and
        // spans 92.
        const double scale = std::min(2.3, 100.0 / drop);
        cairo_save(cr);
        cairo_translate(cr, 0, drop * scale / 2);
        cairo_scale(cr, scale, scale);
        earrings::drawOne(cr, kEarrings[index]);
        cairo_restore(cr);
        return;
    }
    cheeks::drawSticker(cr, kStickers[index], {0, 2}, 66);
}

}  // namespace

std::string thumbnailFileName(Family f, int index) {
    char name[64];
    std::snprintf(name, sizeof name, kThumbInfo[static_cast<int>(f)].pattern, index + 1);
    return name;
}

Surface makeThumbnail(Family f, int index, const FaceLayers& face) {
    NodeCanvas canvas({{0, 0}, node::kThumbWidth, node::kThumbHeight});
    cairo_t* cr = canvas.cr();
    const ThumbInfo& info = kThumbInfo[static_cast<int>(f)];
    cardFrame(cr, info.card);
    window(cr);
    fillVertical(cr, rgb(0xFFFFFF), lighter(info.card, 0.75), kWinH / 2, -kWinH / 2);
    cairo_save(cr);
    // Uses up the window path left by the fill and keeps the picture inside the rounded corners.
    cairo_clip(cr);
    // These two families must not reach closeUp: their view scale is 0, which cairo rejects as an
    // invalid matrix.
    if (f == Family::Earrings || f == Family::Tattoo)
        item(cr, f, index);
    else
        closeUp(cr, f, index, face);
    cairo_restore(cr);
    // The clip consumed the path, and cairo_restore does not bring it back, so the window is
    // traced again for its rim.
    window(cr);
    setColour(cr, rgb(0xFFFFFF));
    cairo_set_line_width(cr, 4);
    // Keeps the path for the thin outline that follows along the same edge.
    cairo_stroke_preserve(cr);
    outline(cr, 1.5, 0.3);
    sparkle(cr, 38, 58, 7);
    return canvas.finish();
}

void writeThumbnails(const Output& out, const FaceLayers& face) {
    for (int f = 0; f < kFamilies; ++f) {
        for (int i = 0; i < kVariants; ++i) {
            const Family family = static_cast<Family>(f);
            const Surface thumb = makeThumbnail(family, i, face);
            out.writePng(thumbnailFileName(family, i), thumb.get());
        }
    }
}

}  // namespace assetgen::makeup
