/*
 * Renders the room, the side desk, the tray arrows and the bottom panel's tools to PNG files
 * through one helper. Room pieces are drawn in design coordinates where they stand, while the
 * tools come from a table and are drawn around (0, 0), so moving a tool's node leaves its picture
 * unchanged. Each image takes its size from its node's box.
 */
#include "makeup/RoomAndTools.h"

#include "common/NodeCanvas.h"
#include "makeup/Nodes.h"
#include "makeup/RoomArt.h"
#include "makeup/ToolArt.h"

namespace assetgen::makeup {
namespace {

// Only the width and height of the box are used here; its position plays no part in the picture.
struct ToolImage {
    const char* file;
    const NodeBox* box;
    tools::DrawTool draw;
};

const ToolImage kToolImages[] = {
    {"makeup_hair-icon.png", &node::kHairIcon, tools::hairIcon},
    {"makeup_eye-icon.png", &node::kLensIcon, tools::lensIcon},
    {"makeup_eye-liner1.png", &node::kEyelinerIcon, tools::eyelinerIcon},
    {"makeup_eye-liner.png", &node::kEyelinerTool, tools::eyelinerPencil},
    {"makeup_eyeshadow-icon.png", &node::kEyeshadowIcon, tools::eyeshadowPalette},
    {"makeup_eyeshadow-brush_icon.png", &node::kEyeshadowBrush, tools::eyeshadowBrush},
    {"makeup_eyelash-icon.png", &node::kEyelashIcon, tools::mascara},
    {"makeup_eyelash-brush_icon.png", &node::kEyelashBrush, tools::mascaraWand},
    {"makeup_eyeBrow-icon.png", &node::kEyebrowIcon, tools::eyebrowIcon},
    {"makeup_eyeBrow-brush_01.png", &node::kEyebrowBrush, tools::eyebrowBrush},
    {"makeup_blusher-icon..png", &node::kBlushIcon, tools::blushCompact},
    {"makeup_blusher-brush_icone.png", &node::kBlushBrush, tools::blushBrush},
    {"makeup_lips-icon.png", &node::kLipsIcon, tools::lipstick},
    {"makeup_earring-icon.png", &node::kEarringIcon, tools::earringIcon},
    {"makeup_tattoo-icon.png", &node::kTattooIcon, tools::tattooIcon},
};

template <typename Fn>
void write(const Output& out, const char* file, const NodeBox& box, Fn&& draw) {
    // One canvas serves one image. The drawing has to precede finish, which ends the context, and
    // image frees the surface after the PNG is written.
    NodeCanvas canvas(box);
    draw(canvas.cr());
    const Surface image = canvas.finish();
    out.writePng(file, image.get());
}

}  // namespace

void writeRoomAndTools(const Output& out) {
    write(out, "makeup_bg.png", node::kBackground, room::drawBackground);
    write(out, "side panel.png", node::kSideDesk, room::drawSideDesk);
    // Passing the node's own centre puts the arrow in the middle of its image.
    write(out, "dressup_up.png", node::kUpArrow, [](cairo_t* cr) {
        room::drawArrow(cr, node::kUpArrow.position.x, node::kUpArrow.position.y, true);
    });
    write(out, "dressup_down.png", node::kDownArrow, [](cairo_t* cr) {
        room::drawArrow(cr, node::kDownArrow.position.x, node::kDownArrow.position.y, false);
    });
    for (const ToolImage& t : kToolImages) {
        // Tools draw around their own centre.
        const NodeBox local{{0.0, 0.0}, t.box->width, t.box->height};
        // A 90 x 150 tool thus has from -45 to 45 across and from -75 to 75 upward to draw in.
        write(out, t.file, local, [&](cairo_t* cr) { t.draw(cr, t.box->width, t.box->height); });
    }
}

}  // namespace assetgen::makeup
