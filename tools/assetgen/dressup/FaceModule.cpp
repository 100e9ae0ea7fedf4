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

struct Family {
    const char* prefix;  // file name up to the variant number
    Point node;
    void (*draw)(cairo_t*, int);
};

constexpr Family kFamilies[] = {
    {"dressup_eyes_", node::kEyes, drawEyes},
    {"dressup_eyeshad_", node::kEyeshadow, drawEyeshadow},
    {"dressup_eyelash_", node::kEyelash, drawEyelash},
    {"dressup_lips_", node::kLips, drawLips},
    {"dressup_eyebro_", node::kEyebrow, drawEyebrow},
    {"dressup_hair_", node::kHair, drawHair},
    {"dressup_earings_", node::kEarrings, drawEarrings},
    {"dressup_bluser_", node::kBlush, drawBlush},
};

// The feature point of a family (items.txt), which every variant must cover.
Point featureOf(const Family& f) {
    for (const FeaturePoint& p : kFeaturePoints)
        if (std::strcmp(f.prefix + std::strlen("dressup_"),
                        (std::string(p.family) + "_").c_str()) == 0)
            return p.at;
    return f.node;
}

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
