#pragma once

// The makeup scene's tables, shared by its construction, touch, tray and phase sources.

#include <array>
#include <cstdint>
#include <optional>

#include "scenes/makeup/MakeUpPlacement.h"
#include "scenes/makeup/MakeUpScene.h"

namespace makeup {

using Tool = MakeUpPanel::Tool;
using Layer = MakeUpFace::Layer;

}  // namespace makeup

// One makeup category, in parts: how it opens from the panel, its tray, and how a choice is
// taken and shown. A brush category takes its choice where a touch begins and shows one of
// nine prepared overlays; the others take it where the touch ends and re-texture one face
// sprite. Exactly one of `brush` and `face` is set.
struct MakeUpScene::Category {
    // Opening it from the panel.
    struct Opening {
        std::array<makeup::Tool, 2> targets;  // touched to open it; the second may be None
        makeup::Tool hopper;                  // the icon that hops as it opens; None: none
        std::array<game::DesignPoint, 2> hop;
        std::array<int, 3> sendsAway;  // other trays (by itemStep) sent away; 0 ends
    };
    // Its nine thumbnails on the side desk (the scene's tray of this `itemStep`).
    struct Thumbs {
        const game::Placement* placement;
        MakeUpTray::Waits waits;
    };
    // A brush category's overlays (the face's set of its `activeTool`), its tool and how it
    // records the choice.
    struct Brush {
        const game::Placement* placement;
        std::optional<makeup::Layer> base;  // the base layer a choice hides, if any
        bool writesOnEveryTouch;            // the shared value follows the choice at every touch
        makeup::Tool tool;                  // put back where it rests at touch end
        bool toolScalesBack;                // settles to its resting scale instead of rotation 0
    };
    // A face layer that takes the chosen thumbnail's variant.
    struct Face {
        makeup::Layer layer;
        const game::Placement* placement;
        int firstNumber;  // the number in variant 1's image name (the tattoo's is 10)
        bool startsHidden;
        bool stars;  // a choice sets off `Particaleyes`
    };

    int itemStep;  // 1 to 10, also its place in the table
    int toolSet;   // the phase in which its icon is on the panel
    Opening opening;
    Thumbs thumbs;
    std::int32_t* shared;  // the shared-state variable of the choice
    const Brush* brush;
    const Face* face;

    int activeTool() const { return itemStep - 2; }
    int imageNumber(int variant) const { return variant == 1 ? face->firstNumber : variant; }
};

namespace makeup {

extern const std::array<MakeUpScene::Category, MakeUpScene::kCategories> kCategoryTable;

}  // namespace makeup
