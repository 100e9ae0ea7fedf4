#pragma once

#include "common/NodeBox.h"
#include "makeup/Features.h"
#include "scenes/makeup/MakeUpPlacement.h"

// Where the makeup scene puts each node (its centre, design coordinates) and the canvas size
// chosen for it, read from the scene's own placement table. The image size is the node's
// touch rectangle, so the sizes of everything the player taps are chosen for a child's finger
// and so that neighbours do not overlap.

namespace assetgen::makeup {

namespace place = game::makeup;

// The canvas of a node at `at` with the placement's image size.
constexpr NodeBox boxOf(const game::Placement& p, game::DesignPoint at) {
    return {{at.x, at.y}, p.size.width, p.size.height};
}
constexpr NodeBox boxOf(const game::Placement& p) {
    return boxOf(p, p.at);
}
// A panel piece is drawn where it rests on the panel.
constexpr NodeBox boxOf(const place::PanelPiece& p) {
    return boxOf(p.start, p.rest);
}

namespace node {

// The girl and her face layers.
inline constexpr NodeBox kGirl = boxOf(place::kGirls[0]);
inline constexpr NodeBox kBackEye = boxOf(place::kBackEye);
inline constexpr NodeBox kEyes = boxOf(place::kEyes);
inline constexpr NodeBox kEyebrow = boxOf(place::kEyebrowLayers);
inline constexpr NodeBox kTeeth = boxOf(place::kTeeth);
inline constexpr NodeBox kLips = boxOf(place::kLipsLayers);
inline constexpr NodeBox kHair = boxOf(place::kHair);
inline constexpr NodeBox kEarrings = boxOf(place::kEarrings);
inline constexpr NodeBox kTattoo = boxOf(place::kTattoo);
inline constexpr NodeBox kEyeShadow = boxOf(place::kEyeShadowLayers);
inline constexpr NodeBox kEyeliner = boxOf(place::kEyelinerLayers);
inline constexpr NodeBox kEyelash = boxOf(place::kEyelashLayers);
inline constexpr NodeBox kBlusher = boxOf(place::kBlushLayers);

// Room, desk and tray. The desk is drawn where it stands when slid in.
inline constexpr NodeBox kBackground = boxOf(place::kBackground);
inline constexpr NodeBox kSideDesk = boxOf(place::kSideDesk.start, place::kSideDesk.in);
inline constexpr NodeBox kUpArrow = boxOf(place::kUpArrow.start, place::kUpArrow.in);
inline constexpr NodeBox kDownArrow = boxOf(place::kDownArrow.start, place::kDownArrow.in);
// A thumbnail in its top slot; the slots are 175 and 185 units apart.
inline constexpr int kThumbWidth = place::kThumbSize.width;
inline constexpr int kThumbHeight = place::kThumbSize.height;
inline constexpr Point kThumbSlot{place::kSlotX, place::kSlotY[0]};

// Tools and category icons at their resting places on the bottom panel, each at least a
// finger (90 units) across. Icon and tool of one category rest only 70 to 90 units apart, so
// such a pair shares a strip of up to 20 units of its boxes: a touch there opens the same
// category either way. Pieces of different categories keep well apart. The slim tools are
// drawn in the middle of their box; the clear box around them is what a finger touches.
inline constexpr NodeBox kHairIcon = boxOf(place::kHairIcon);
inline constexpr NodeBox kLensIcon = boxOf(place::kLensIcon);
inline constexpr NodeBox kEyelinerIcon = boxOf(place::kEyelinerIcon);
inline constexpr NodeBox kEyelinerTool = boxOf(place::kEyelinerTool);
inline constexpr NodeBox kEyeshadowIcon = boxOf(place::kEyeshadowIcon);
inline constexpr NodeBox kEyeshadowBrush = boxOf(place::kEyeshadowBrush);
inline constexpr NodeBox kEyelashIcon = boxOf(place::kEyelashIcon);
inline constexpr NodeBox kEyelashBrush = boxOf(place::kEyelashBrush);
inline constexpr NodeBox kEyebrowIcon = boxOf(place::kEyebrowIcon);
inline constexpr NodeBox kEyebrowBrush = boxOf(place::kEyebrowBrush);
inline constexpr NodeBox kBlushIcon = boxOf(place::kBlushIcon);
inline constexpr NodeBox kBlushBrush = boxOf(place::kBlushBrush);
inline constexpr NodeBox kLipsIcon = boxOf(place::kLipsIcon);
inline constexpr NodeBox kEarringIcon = boxOf(place::kEarringIcon);
inline constexpr NodeBox kTattooIcon = boxOf(place::kTattooIcon);

}  // namespace node
}  // namespace assetgen::makeup
