#include "review/GirlSheets.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Placement.h"
#include "common/Girls.h"
#include "dressup/Face.h"
#include "dressup/Figure.h"
#include "dressup/WardrobeLooks.h"
#include "makeup/Looks.h"
#include "makeup/Thumbnails.h"
#include "review/Layout.h"
#include "review/Sheets.h"
#include "shell/GirlFigure.h"
#include "shell/SplashLayout.h"

namespace assetgen::review {
namespace {

namespace fs = std::filesystem;
namespace node = dressup::node;

constexpr double kDesignHeight = game::kDesignHeight;
constexpr double kGap = 24, kCaption = 34, kMargin = 16;

// A rectangle of the design space's pixels (rows growing downward).
struct Box {
    double x, y, w, h;
};

// A picture of one screen: its layers, and the part of them to show.
struct Panel {
    std::string caption;
    std::vector<Layer> layers;
    Box crop;
};

bool pngSize(const std::string& path, int& w, int& h) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        w = cairo_image_surface_get_width(s);
        h = cairo_image_surface_get_height(s);
    }
    cairo_surface_destroy(s);
    return ok;
}

// The box an image covers at its layer, grown by `margin`.
Box boxOf(const std::string& resourceDir, const Layer& l, double margin) {
    int w = 0, h = 0;
    if (!pngSize(resourceDir + "/" + l.file, w, h)) return {l.x - 100, 412, 200, 200};
    return {l.x - w / 2.0 - margin, kDesignHeight - l.y - h / 2.0 - margin, w + 2 * margin,
            h + 2 * margin};
}

// A layout file, or the layout composed in code under the name of that file.
std::vector<Layer> readLayout(const std::string& path) {
    for (const NamedLayout& layout : composedLayouts()) {
        if (fs::path(path).stem() == layout.name) return layout.layers;
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    return parseLayout(text.str(), errors);
}

// An image shown on its own, centred in the design space.
Panel single(const std::string& resourceDir, const std::string& caption, const std::string& file) {
    const Layer l{file, 384, 512, 0};
    return {caption, {l}, boxOf(resourceDir, l, kMargin)};
}

// A layout's layers, framed on one of its images.
Panel framed(const std::string& resourceDir, const std::string& caption,
             const std::vector<Layer>& layers, const std::string& subject) {
    for (const Layer& l : layers)
        if (l.file == subject) return {caption, layers, boxOf(resourceDir, l, kMargin)};
    return {caption, layers, {0, 0, game::kDesignWidth, kDesignHeight}};
}

// The first image of a placement's numbered family, or its one image.
std::string firstImage(const game::Placement& p) {
    char name[96];
    std::snprintf(name, sizeof name, p.image, 1);
    return name;
}

// The wardrobe figure as the scene builds her: body, arms, eye whites, the first variant of
// each face layer shown at the start, and the first top and bottom. `extra` lies over them,
// `replace` names the families it takes the place of.
std::vector<Layer> wardrobeGirl(const std::string& girl, const std::vector<Layer>& extra = {},
                                const std::vector<std::string>& replace = {}) {
    const auto at = [](const std::string& file, const game::Placement& p) {
        return Layer{file, p.at.x, p.at.y, static_cast<double>(p.z)};
    };
    const auto first = [&at](const game::Placement& p) { return at(firstImage(p), p); };
    std::vector<Layer> layers = {
        at("dressup_" + girl + ".png", wardrobe::kGirl),
        at("dressup_" + girl + "_on_hand.png", wardrobe::kGirlOnHand),
        first(wardrobe::kBackEye),
        first(wardrobe::kEyes),
        first(wardrobe::kLips),
        first(wardrobe::kEyebrow),
        first(wardrobe::kHair),
        first(wardrobe::kEarrings),
        first(wardrobe::kTop),
        first(wardrobe::kBottom),
    };
    std::erase_if(layers, [&](const Layer& l) {
        return std::any_of(replace.begin(), replace.end(), [&](const std::string& family) {
            return l.file.rfind("dressup_" + family + "_", 0) == 0;
        });
    });
    for (Layer l : extra) {
        l.line = static_cast<int>(layers.size()) + 1;
        layers.push_back(l);
    }
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].line == 0) layers[i].line = static_cast<int>(i) + 1;
    return layers;
}

// What the photo keeps of a wardrobe layout: everything but the side panel and its buttons.
std::vector<Layer> photoOf(std::vector<Layer> layers) {
    std::erase_if(layers, [](const Layer& l) {
        return l.z >= wardrobe::kButtonZ || l.file == wardrobe::kSidePanel.image ||
               l.file == wardrobe::kUpArrow.image || l.file == wardrobe::kDownArrow.image;
    });
    return layers;
}

// Rows of panels, side by side at one height, each under its caption.
std::vector<std::string> renderRows(const std::string& resourceDir, const std::string& title,
                                    const std::vector<std::vector<Panel>>& rows, double height,
                                    const std::string& outPath, double paper = 1.0) {
    double width = 0;
    for (const auto& row : rows) {
        double w = kGap;
        for (const Panel& p : row) w += p.crop.w * height / p.crop.h + kGap;
        width = std::max(width, w);
    }
    const double rowHeight = height + kCaption + kGap;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(kCaption + static_cast<double>(rows.size()) * rowHeight);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.97, 0.95, 0.97);
    cairo_paint(cr);
    drawLabel(cr, title, w / 2.0, 26, 22, w);
    std::vector<std::string> missing;
    for (size_t r = 0; r < rows.size(); ++r) {
        const double top = kCaption + static_cast<double>(r) * rowHeight;
        double x = kGap;
        for (const Panel& p : rows[r]) {
            const double k = height / p.crop.h, pw = p.crop.w * k;
            drawLabel(cr, p.caption, x + pw / 2, top + kCaption - 8, 16, pw);
            cairo_save(cr);
            cairo_rectangle(cr, x, top + kCaption, pw, height);
            cairo_clip(cr);
            cairo_set_source_rgb(cr, paper, paper, paper);
            cairo_paint(cr);
            cairo_translate(cr, x, top + kCaption);
            cairo_scale(cr, k, k);
            cairo_translate(cr, -p.crop.x, -p.crop.y);
            drawLayers(cr, resourceDir, p.layers, missing);
            cairo_restore(cr);
            x += pw + kGap;
        }
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(sheet, outPath.c_str());
    cairo_surface_destroy(sheet);
    return missing;
}

// The wardrobe girl from the top of her hair to her feet, her bag and her curls.
constexpr Box kWardrobeFigure{190, 1024 - 948, 340, 838};

Box splashBox(int k) {
    using namespace assetgen::shell;
    const double s = kSplashGirlScale;
    const double top = kSplashGirlFeet[k] - 572 * s;
    return {kSplashGirlX[k] - kFigureWidth * s / 2 - kMargin * s, top - kMargin * s,
            kFigureWidth * s + 2 * kMargin * s, kFigureHeight * s + 2 * kMargin * s};
}

// Where each girl's spa and makeup sessions are laid out, and her wardrobe photo.
struct GirlLayouts {
    const char* spa;
    const char* makeup;
};
constexpr GirlLayouts kLayouts[3] = {
    {"spa/spa_dolly_page1.layout", "makeup_dolly"},
    {"spa/spa_pinky_page2.layout", "makeup_pinky"},
    {"spa/spa_sweety_page3.layout", "makeup_sweety"},
};

// Wardrobe categories: the family in the file names, its placement (node and stacking
// order), the families an item takes the place of, and the part of the figure to show.
struct WardrobeCategory {
    const char* family;
    const game::Placement* place;
    std::vector<std::string> replaces;
    bool head;  // a face layer: show her head and shoulders
};

const std::vector<WardrobeCategory>& wardrobeCategories() {
    static const std::vector<WardrobeCategory> list = {
        {"hair", &wardrobe::kHair, {"hair"}, true},
        {"eyes", &wardrobe::kEyes, {"eyes"}, true},
        {"lips", &wardrobe::kLips, {"lips"}, true},
        {"eyebro", &wardrobe::kEyebrow, {"eyebro"}, true},
        {"eyelash", &wardrobe::kEyelash, {}, true},
        {"eyeshad", &wardrobe::kEyeshadow, {}, true},
        {"bluser", &wardrobe::kBlush, {}, true},
        {"earings", &wardrobe::kEarrings, {"earings"}, true},
        {"dress", &wardrobe::kDress, {"top", "bottom"}, false},
        {"top", &wardrobe::kTop, {"top"}, false},
        {"bottom", &wardrobe::kBottom, {"bottom"}, false},
        {"coat", &wardrobe::kCoat, {}, false},
        {"stocks", &wardrobe::kStocks, {"bottom"}, false},
        {"shoes", &wardrobe::kShoes, {"bottom"}, false},
        {"gloves", &wardrobe::kGloves, {}, false},
        {"baslet", &wardrobe::kBracelet, {}, false},
        {"bag", &wardrobe::kBag, {}, false},
    };
    return list;
}

// The girl's own wardrobe look of the review layouts.
std::vector<Layer> wardrobeLayout(const std::string& girl) {
    for (const NamedLayout& layout : dressup::wardrobeReviewLayouts()) {
        if (layout.name == girl) return layout.layers;
    }
    return {};
}

std::string twoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

std::vector<std::string> renderGirlSheets(const std::string& resourceDir,
                                          const std::string& sourceDir, const std::string& outDir) {
    std::vector<std::string> missing;
    for (int i = 0; i < 3; ++i) {
        const std::string name = assetgen::kGirls[i]->name;
        const std::vector<Panel> panels = {
            {"splash", {{"SplashScreen.png", 384, 512, 0}}, splashBox(i)},
            single(resourceDir, "main menu", "girl_" + std::to_string(i + 1) + ".png"),
            single(resourceDir, "character", name + ".png"),
            framed(resourceDir, "spa", readLayout(sourceDir + "/" + kLayouts[i].spa),
                   "spa_" + name + ".png"),
            framed(resourceDir, "makeup", composedLayout(kLayouts[i].makeup),
                   "makeup_" + name + ".png"),
            {"wardrobe", wardrobeGirl(name), kWardrobeFigure},
            {"photo", photoOf(wardrobeLayout(name)), {0, 0, game::kDesignWidth, kDesignHeight}},
        };
        const auto m = renderRows(resourceDir, name + " on every screen", {panels}, 560,
                                  outDir + "/girl_" + name + ".png");
        missing.insert(missing.end(), m.begin(), m.end());
    }
    return missing;
}

std::vector<std::string> renderWardrobeSheets(const std::string& resourceDir,
                                              const std::string& outDir) {
    std::vector<std::string> missing;
    const Box headBox{186, 1024 - 944, 300, 380}, bodyBox = kWardrobeFigure;
    for (const WardrobeCategory& c : wardrobeCategories()) {
        std::vector<std::string> items;
        for (int n = 1; n <= 20; ++n) {
            const std::string file =
                std::string("dressup_") + c.family + "_" + twoDigits(n) + ".png";
            if (fs::exists(resourceDir + "/" + file)) items.push_back(file);
        }
        // One row a girl, one column an item.
        std::vector<std::vector<Panel>> rows;
        for (const assetgen::Girl* g : assetgen::kGirls) {
            std::vector<Panel> panels;
            for (const std::string& item : items) {
                const Layer layer{item, c.place->at.x, c.place->at.y,
                                  static_cast<double>(c.place->z)};
                panels.push_back({std::string(g->name) + " " + item.substr(item.size() - 6, 2),
                                  wardrobeGirl(g->name, {layer}, c.replaces),
                                  c.head ? headBox : bodyBox});
            }
            rows.push_back(panels);
        }
        const auto m = renderRows(resourceDir, std::string("wardrobe: ") + c.family, rows,
                                  c.head ? 260 : 400, outDir + "/wardrobe_" + c.family + ".png");
        missing.insert(missing.end(), m.begin(), m.end());
    }
    return missing;
}

}  // namespace assetgen::review

namespace assetgen::review {
namespace {

// A square around an image centred in the design space, so that every panel of the sheet
// has one width.
Panel squareOf(const std::string& resourceDir, const std::string& caption,
               const std::string& file) {
    Panel p = single(resourceDir, caption, file);
    const double side = std::max(p.crop.w, p.crop.h);
    p.crop = {p.crop.x + (p.crop.w - side) / 2, p.crop.y + (p.crop.h - side) / 2, side, side};
    return p;
}

}  // namespace

std::vector<std::string> renderLooksCarried(const std::string& resourceDir,
                                            const std::string& outDir) {
    using makeup::Family;
    constexpr Family kCarried[] = {Family::Hair, Family::Lens,  Family::Shadow, Family::Lash,
                                   Family::Brow, Family::Blush, Family::Lips,   Family::Earrings};
    std::vector<std::vector<Panel>> rows;
    for (Family f : kCarried) {
        std::vector<Panel> row;
        for (int i = 0; i < makeup::kVariants; ++i) {
            const std::string k = std::to_string(i + 1);
            row.push_back(squareOf(resourceDir, "tray " + k, makeup::thumbnailFileName(f, i)));
            row.push_back(squareOf(resourceDir, "table " + k, makeup::overlayFileName(f, i)));
            row.push_back(squareOf(resourceDir, "wardrobe " + k, dressup::faceLayerFile(f, i + 1)));
        }
        rows.push_back(row);
    }
    return renderRows(resourceDir, "every makeup choice: tray, makeup table, wardrobe", rows, 150,
                      outDir + "/looks_carried.png", 0.8);
}

}  // namespace assetgen::review
