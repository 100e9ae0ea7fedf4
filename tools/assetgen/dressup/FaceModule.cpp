// The wardrobe's face layers: nine variants of each family, on one canvas per family.
#include <string>

#include "common/Registry.h"
#include "dressup/Face.h"
#include "dressup/Write.h"

namespace dressup {
namespace {

struct Family {
    const char* prefix;  // file name up to the variant number
    Pt node;
    void (*draw)(cairo_t*, int);
};

constexpr Family kFamilies[] = {
    {"dressup_eyes_", node::kEyes, drawEyes},         {"dressup_eyeshad_", node::kEyeshadow, drawEyeshadow},
    {"dressup_eyelash_", node::kEyelash, drawEyelash}, {"dressup_lips_", node::kLips, drawLips},
    {"dressup_eyebro_", node::kEyebrow, drawEyebrow},  {"dressup_hair_", node::kHair, drawHair},
    {"dressup_earings_", node::kEarrings, drawEarrings}, {"dressup_bluser_", node::kBlush, drawBlush},
};

void generate(const assetgen::Output& out) {
    for (const Family& f : kFamilies) {
        for (int v = 1; v <= kFaceVariants; ++v) {
            write(out, f.prefix + twoDigits(v) + ".png",
                  renderAtNode(f.node, [&](cairo_t* cr) { f.draw(cr, v); }));
        }
    }
}

const assetgen::AssetModule reg("dressup-face", generate);

}  // namespace
}  // namespace dressup
