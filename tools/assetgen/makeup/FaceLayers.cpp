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
    const char* pattern;  // "..._%02d.png"
    const NodeBox* box;
    DrawVariant draw;
};

// A fixed seed per variant, so a rerun passes the same number to the drawing code. Family 2, index
// 3 adds 194 + 39 + 1 = 234 to the base. For indices 0 to 8 no two families share a seed, as 97 is
// not a multiple of 13.
unsigned seedOf(int family, int index) {
    return 0x5EED0000u + family * 97u + index * 13u + 1u;
}

const FamilyInfo kFamilyInfo[kFamilies] = {
    {place::kEyes.image, &node::kEyes, [](cairo_t* cr, int i) { eyes::drawLens(cr, kLenses[i]); }},
    {place::kEyeShadowLayers.image, &node::kEyeShadow,
     [](cairo_t* cr, int i) { eyes::drawShadow(cr, kShadows[i], seedOf(1, i)); }},
    {place::kEyelinerLayers.image, &node::kEyeliner,
     [](cairo_t* cr, int i) { eyes::drawLiner(cr, kLiners[i], seedOf(2, i)); }},
    {place::kEyelashLayers.image, &node::kEyelash,
     [](cairo_t* cr, int i) { eyes::drawLashes(cr, kLashes[i]); }},
    {place::kEyebrowLayers.image, &node::kEyebrow,
     [](cairo_t* cr, int i) { eyes::drawBrows(cr, kBrows[i]); }},
    {place::kBlushLayers.image, &node::kBlusher,
     [](cairo_t* cr, int i) { cheeks::drawBlush(cr, kBlushes[i], seedOf(5, i)); }},
    {place::kLipsLayers.image, &node::kLips,
     [](cairo_t* cr, int i) { mouth::drawLips(cr, kLips[i], seedOf(6, i)); }},
    {place::kHair.image, &node::kHair, [](cairo_t* cr, int i) { hair::drawStyle(cr, kHairs[i]); }},
    {place::kEarrings.image, &node::kEarrings,
     [](cairo_t* cr, int i) { earrings::drawPair(cr, kEarrings[i]); }},
    {place::kTattoo.image, &node::kTattoo,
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
    const int number = (f == Family::Tattoo && index == 0) ? place::kFirstTattooNumber : index + 1;
    char name[64];
    std::snprintf(name, sizeof name, kFamilyInfo[static_cast<int>(f)].pattern, number);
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
        out.writePng(place::kGirls[g].image, layers.girls[g].get());
    }
    out.writePng(place::kBackEye.image, layers.whites.get());
    out.writePng(place::kTeeth.image, layers.teeth.get());
    for (int f = 0; f < kFamilies; ++f) {
        for (int i = 0; i < kVariants; ++i) {
            out.writePng(overlayFileName(static_cast<Family>(f), i), layers.variants[f][i].get());
        }
    }
}

}  // namespace assetgen::makeup
