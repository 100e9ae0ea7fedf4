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
    {place::kHairIcon.start.image, &node::kHairIcon, tools::hairIcon},
    {place::kLensIcon.start.image, &node::kLensIcon, tools::lensIcon},
    {place::kEyelinerIcon.start.image, &node::kEyelinerIcon, tools::eyelinerIcon},
    {place::kEyelinerTool.start.image, &node::kEyelinerTool, tools::eyelinerPencil},
    {place::kEyeshadowIcon.start.image, &node::kEyeshadowIcon, tools::eyeshadowPalette},
    {place::kEyeshadowBrush.start.image, &node::kEyeshadowBrush, tools::eyeshadowBrush},
    {place::kEyelashIcon.start.image, &node::kEyelashIcon, tools::mascara},
    {place::kEyelashBrush.start.image, &node::kEyelashBrush, tools::mascaraWand},
    {place::kEyebrowIcon.start.image, &node::kEyebrowIcon, tools::eyebrowIcon},
    {place::kEyebrowBrush.start.image, &node::kEyebrowBrush, tools::eyebrowBrush},
    {place::kBlushIcon.start.image, &node::kBlushIcon, tools::blushCompact},
    {place::kBlushBrush.start.image, &node::kBlushBrush, tools::blushBrush},
    {place::kLipsIcon.start.image, &node::kLipsIcon, tools::lipstick},
    {place::kEarringIcon.start.image, &node::kEarringIcon, tools::earringIcon},
    {place::kTattooIcon.start.image, &node::kTattooIcon, tools::tattooIcon},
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
    write(out, place::kBackground.image, node::kBackground, room::drawBackground);
    write(out, place::kSideDesk.start.image, node::kSideDesk, room::drawSideDesk);
    write(out, place::kUpArrow.start.image, node::kUpArrow, [](cairo_t* cr) {
        room::drawArrow(cr, node::kUpArrow.position.x, node::kUpArrow.position.y, true);
    });
    write(out, place::kDownArrow.start.image, node::kDownArrow, [](cairo_t* cr) {
        room::drawArrow(cr, node::kDownArrow.position.x, node::kDownArrow.position.y, false);
    });
    for (const ToolImage& t : kToolImages) {
        // Tools draw around their own centre.
        const NodeBox local{{0.0, 0.0}, t.box->width, t.box->height};
        write(out, t.file, local, [&](cairo_t* cr) { t.draw(cr, t.box->width, t.box->height); });
    }
}

}  // namespace assetgen::makeup
