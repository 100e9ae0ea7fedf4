// The wardrobe's face layers: nine variants of each family, on one canvas per family.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/Registry.h"
#include "dressup/Face.h"
#include "dressup/Items.h"
#include "dressup/OwnHairCheck.h"
#include "dressup/Write.h"

namespace dressup {
namespace {

using MakeupFamily = assetgen::makeup::Family;

struct Family {
    const char* prefix;  // file name up to the variant number
    Point node;
    void (*draw)(cairo_t*, int);
    MakeupFamily chosen;  // the makeup table's family whose choice k is variant k here
};

constexpr Family kFamilies[] = {
    {"dressup_eyes_", node::kEyes, drawEyes, MakeupFamily::Lens},
    {"dressup_eyeshad_", node::kEyeshadow, drawEyeshadow, MakeupFamily::Shadow},
    {"dressup_eyelash_", node::kEyelash, drawEyelash, MakeupFamily::Lash},
    {"dressup_lips_", node::kLips, drawLips, MakeupFamily::Lips},
    {"dressup_eyebro_", node::kEyebrow, drawEyebrow, MakeupFamily::Brow},
    {"dressup_hair_", node::kHair, drawHair, MakeupFamily::Hair},
    {"dressup_earings_", node::kEarrings, drawEarrings, MakeupFamily::Earrings},
    {"dressup_bluser_", node::kBlush, drawBlush, MakeupFamily::Blush},
};

// The feature point of a family (items.txt), which every variant must cover.
Point featureOf(const Family& f) {
    for (const FeaturePoint& p : kFeaturePoints)
        if (std::strcmp(f.prefix + std::strlen("dressup_"),
                        (std::string(p.family) + "_").c_str()) == 0)
            return p.at;
    return f.node;
}

}  // namespace

std::string faceLayerFile(assetgen::makeup::Family chosen, int variant) {
    for (const Family& f : kFamilies)
        if (f.chosen == chosen) return f.prefix + twoDigits(variant) + ".png";
    return {};
}

namespace {

void generate(const assetgen::Output& out) {
    for (const Family& f : kFamilies) {
        const Point feature = featureOf(f);
        for (int v = 1; v <= kFaceVariants; ++v) {
            const std::string file = f.prefix + twoDigits(v) + ".png";
            Image image = renderAtNode(f.node, [&](cairo_t* cr) { f.draw(cr, v); });
            if (pixelAt(image, feature).a == 0)
                std::fprintf(stderr, "assetgen: dressup: %s leaves its feature point bare\n",
                             file.c_str());
            write(out, file, image);
        }
    }
    reportOwnHairShowing();
}

const assetgen::AssetModule reg("dressup-face", generate);

}  // namespace
}  // namespace dressup
