#pragma once

#include <string>
#include <vector>

#include "common/NodeCanvas.h"
#include "common/Output.h"

// Every image of the girl and her face layers: the three girls, eye whites, teeth and the
// nine variants of each overlay family. Kept in memory after writing, because the tray
// thumbnails show close-ups of the girl wearing them.

namespace assetgen::makeup {

enum class Family {
    Lens,
    Shadow,
    Liner,
    Lash,
    Brow,
    Blush,
    Lips,
    Hair,
    Earrings,
    Tattoo,
};
inline constexpr int kFamilies = 10;

struct FaceLayers {
    Surface girls[3];  // dolly, pinky, sweety
    Surface whites;
    Surface teeth;
    Surface variants[kFamilies][9];

    cairo_surface_t* variant(Family f, int index) const {
        return variants[static_cast<int>(f)][index].get();
    }
};

// File name of variant `index` (0-based) of a family, e.g. "makeup_lips_03.png".
std::string overlayFileName(Family f, int index);
const NodeBox& overlayBox(Family f);
// Draws variant `index` (0-based) of a family where it belongs on the shared face, in design
// coordinates: the one drawing of each look, which the wardrobe shows too, moved and shrunk
// onto its own figure.
void drawOverlay(cairo_t* cr, Family f, int index);

FaceLayers makeFaceLayers();
void writeFaceLayers(const Output& out, const FaceLayers& layers);

}  // namespace assetgen::makeup
