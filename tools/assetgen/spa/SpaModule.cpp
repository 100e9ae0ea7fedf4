// The spa screen's images: the girl's close-up with its layers, the treatment masks, the
// tool panel and every tool of its six pages.
#include <cstdio>

#include "common/NodeCanvas.h"
#include "common/Registry.h"
#include "spa/SpaCatalogue.h"

namespace {

void writeSpaImages(const assetgen::Output& out) {
    for (const assetgen::spa::SpaImage& img : assetgen::spa::spaImages()) {
        assetgen::NodeCanvas canvas(
            {{img.x, img.y}, img.width, img.height, img.anchorX, img.anchorY});
        img.draw(canvas.cr());
        if (!img.fillsImage && !canvas.edgesClear()) {
            // The art no longer fits its node's image: it would show a hard cut in the game.
            std::fprintf(stderr, "assetgen: spa: %s is cut off at its edge\n", img.file.c_str());
        }
        out.writePng(img.file, canvas.surface());
    }
}

const assetgen::AssetModule reg("spa", writeSpaImages);

}  // namespace
