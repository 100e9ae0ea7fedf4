// The three girls of the wardrobe: body, arm layer and the shared eye whites.
#include "common/Registry.h"
#include "dressup/Body.h"
#include "dressup/Write.h"

namespace dressup {
namespace {

void generate(const assetgen::Output& out) {
    for (const assetgen::Girl* g : assetgen::kGirls) {
        const std::string name = g->name;
        write(out, "dressup_" + name + ".png",
              renderAtNode(node::kGirl, [g](cairo_t* cr) { drawGirl(cr, *g); }));
        write(out, "dressup_" + name + "_on_hand.png",
              renderAtNode(node::kGirl, [g](cairo_t* cr) { drawGirlArms(cr, *g); }));
    }
    write(out, "dressup_eyeback.png", renderAtNode(node::kGirl, drawEyeBack));
}

const assetgen::AssetModule reg("dressup-figure", generate);

}  // namespace
}  // namespace dressup
