#include "makeup/FaceLayers.h"

#include <cstdio>

#include "makeup/CheekArt.h"
#include "makeup/EarringArt.h"
#include "makeup/EyeArt.h"
#include "makeup/GirlArt.h"
#include "makeup/HairArt.h"
#include "makeup/MouthArt.h"
#include "makeup/Nodes.h"

namespace assetgen::makeup {
namespace {

using DrawVariant = void (*)(cairo_t*, int);

struct FamilyInfo {
    const char* prefix;
    const NodeBox* box;
    DrawVariant draw;
};

unsigned seedOf(int family, int index) {
    return 0x5EED0000u + family * 97u + index * 13u + 1u;
}

const FamilyInfo kFamilyInfo[kFamilies] = {
    {"makeup_eyes", &node::kEyes, [](cairo_t* cr, int i) { eyes::drawLens(cr, kLenses[i]); }},
    {"makeup_eye_shadow", &node::kEyeShadow,
     [](cairo_t* cr, int i) { eyes::drawShadow(cr, kShadows[i], seedOf(1, i)); }},
    {"makeup_eyeliner", &node::kEyeliner,
     [](cairo_t* cr, int i) { eyes::drawLiner(cr, kLiners[i], seedOf(2, i)); }},
    {"makeup_eyelash", &node::kEyelash,
     [](cairo_t* cr, int i) { eyes::drawLashes(cr, kLashes[i]); }},
    {"makeup_eyebrow", &node::kEyebrow, [](cairo_t* cr, int i) { eyes::drawBrows(cr, kBrows[i]); }},
    {"makeup_blusher", &node::kBlusher,
     [](cairo_t* cr, int i) { cheeks::drawBlush(cr, kBlushes[i], seedOf(5, i)); }},
    {"makeup_lips", &node::kLips,
     [](cairo_t* cr, int i) { mouth::drawLips(cr, kLips[i], seedOf(6, i)); }},
    {"makeup_hair", &node::kHair, [](cairo_t* cr, int i) { hair::drawStyle(cr, kHairs[i]); }},
    {"makeup_earings", &node::kEarrings,
     [](cairo_t* cr, int i) { earrings::drawPair(cr, kEarrings[i]); }},
    {"makeup_tatto", &node::kTattoo,
     [](cairo_t* cr, int i) { cheeks::drawSticker(cr, kStickers[i], face::kSticker, 40); }},
};

template <typename Fn>
Surface render(const NodeBox& box, Fn&& draw) {
    NodeCanvas canvas(box);
    draw(canvas.cr());
    return canvas.finish();
}

}  // namespace

std::string overlayFileName(Family f, int index) {
    // The first tattoo is number 10: there is no "makeup_tatto_01.png".
    const int number = (f == Family::Tattoo && index == 0) ? 10 : index + 1;
    char name[64];
    std::snprintf(name, sizeof name, "%s_%02d.png", kFamilyInfo[static_cast<int>(f)].prefix,
                  number);
    return name;
}

const NodeBox& overlayBox(Family f) {
    return *kFamilyInfo[static_cast<int>(f)].box;
}

void drawOverlay(cairo_t* cr, Family f, int index) {
    kFamilyInfo[static_cast<int>(f)].draw(cr, index);
}

FaceLayers makeFaceLayers() {
    FaceLayers layers;
    for (int g = 0; g < 3; ++g) {
        layers.girls[g] = render(node::kGirl, [&](cairo_t* cr) { girl::draw(cr, *kGirls[g]); });
    }
    layers.whites = render(node::kBackEye, eyes::drawWhites);
    layers.teeth = render(node::kTeeth, mouth::drawTeeth);
    for (int f = 0; f < kFamilies; ++f) {
        for (int i = 0; i < kVariants; ++i) {
            layers.variants[f][i] = render(*kFamilyInfo[f].box, [&](cairo_t* cr) {
                drawOverlay(cr, static_cast<Family>(f), i);
            });
        }
    }
    return layers;
}

void writeFaceLayers(const Output& out, const FaceLayers& layers) {
    for (int g = 0; g < 3; ++g) {
        out.writePng(std::string("makeup_") + kGirls[g]->name + ".png", layers.girls[g].get());
    }
    out.writePng("back_eye.png", layers.whites.get());
    out.writePng("teeth_MakeUP.png", layers.teeth.get());
    for (int f = 0; f < kFamilies; ++f) {
        for (int i = 0; i < kVariants; ++i) {
            out.writePng(overlayFileName(static_cast<Family>(f), i), layers.variants[f][i].get());
        }
    }
}

}  // namespace assetgen::makeup
