#pragma once

#include "common/NodeBox.h"
#include "makeup/Features.h"

// Where the makeup scene puts each node (its centre, design coordinates) and the canvas size
// chosen for it. The image size is the node's touch rectangle, so the sizes of everything the
// player taps are chosen for a child's finger and so that neighbours do not overlap.

namespace assetgen::makeup {

namespace node {

// The girl and her face layers.
inline constexpr NodeBox kGirl{{393.587366, 430.136383}, 560, 860};
inline constexpr NodeBox kBackEye{{386.012695, 549.337683}, 284, 104};
inline constexpr NodeBox kEyes{{386.512695, 549.236035}, 256, 96};
inline constexpr NodeBox kEyebrow{{386.084839, 605.827332}, 290, 92};
inline constexpr NodeBox kTeeth{{390.002869, 395.694458}, 96, 48};
inline constexpr NodeBox kLips{{390.003876, 395.694458}, 120, 80};
inline constexpr NodeBox kHair{{384.997955, 559.921265}, 620, 700};
inline constexpr NodeBox kEarrings{{387.014099, 393.210968}, 460, 216};
inline constexpr NodeBox kTattoo{{370.022369, 471.068054}, 300, 84};
inline constexpr NodeBox kEyeShadow{{386.08316, 561.873352}, 320, 114};
inline constexpr NodeBox kEyeliner{{386.016083, 555.931702}, 352, 112};
inline constexpr NodeBox kEyelash{{386.512695, 561.919678}, 340, 140};
inline constexpr NodeBox kBlusher{{387.416083, 440.055817}, 340, 150};

// Room, desk and tray. The desk is drawn where it stands when slid in.
inline constexpr NodeBox kBackground{{384.0, 512.0}, 768, 1024};
inline constexpr NodeBox kSideDesk{{695.464355, 522.0}, 160, 740};
inline constexpr NodeBox kUpArrow{{709.465027, 830.476929}, 96, 92};
inline constexpr NodeBox kDownArrow{{709.465027, 212.491959}, 96, 92};
// A thumbnail in its top slot; the slots are 175 and 185 units apart.
inline constexpr int kThumbWidth = 112;
inline constexpr int kThumbHeight = 150;
inline constexpr Point kThumbSlot{710.0, 700.0};

// Tools and category icons at their resting places on the bottom panel, each at least a
// finger (90 units) across. Icon and tool of one category rest only 70 to 90 units apart, so
// such a pair shares a strip of up to 20 units of its boxes: a touch there opens the same
// category either way. Pieces of different categories keep well apart. The slim tools are
// drawn in the middle of their box; the clear box around them is what a finger touches.
inline constexpr NodeBox kHairIcon{{235.0, 90.0}, 120, 120};
inline constexpr NodeBox kLensIcon{{525.0, 130.0}, 120, 120};
inline constexpr NodeBox kEyelinerIcon{{200.0, 120.0}, 90, 110};
inline constexpr NodeBox kEyelinerTool{{270.0, 120.0}, 90, 150};
inline constexpr NodeBox kEyeshadowIcon{{500.0, 100.0}, 98, 110};
inline constexpr NodeBox kEyeshadowBrush{{590.0, 120.0}, 90, 150};
inline constexpr NodeBox kEyelashIcon{{215.0, 120.0}, 90, 120};
inline constexpr NodeBox kEyelashBrush{{295.0, 115.0}, 90, 150};
inline constexpr NodeBox kEyebrowIcon{{490.0, 115.0}, 90, 110};
inline constexpr NodeBox kEyebrowBrush{{560.0, 115.0}, 90, 150};
inline constexpr NodeBox kBlushIcon{{227.0, 90.0}, 98, 110};
inline constexpr NodeBox kBlushBrush{{310.0, 100.0}, 90, 150};
inline constexpr NodeBox kLipsIcon{{545.0, 125.0}, 96, 140};
inline constexpr NodeBox kEarringIcon{{384.0, 120.0}, 120, 120};
inline constexpr NodeBox kTattooIcon{{500.0, 120.0}, 110, 110};

}  // namespace node
}  // namespace assetgen::makeup
