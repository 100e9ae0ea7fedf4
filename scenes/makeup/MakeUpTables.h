#pragma once

// The makeup scene's tables, shared by its construction, touch, tray and phase sources.

#include <array>
#include <cstdint>

#include "scenes/makeup/MakeUpPlacement.h"
#include "scenes/makeup/MakeUpScene.h"

namespace makeup {

using S = MakeUpScene::State;
using Field = pf::Sprite* S::*;
using RowField = MakeUpScene::Row S::*;
using Index = std::int32_t S::*;
using PageField = game::Pager S::*;

struct Point {
    double x;
    double y;
};

}  // namespace makeup

// One makeup category. A brush category takes its choice where a touch begins and shows one
// of nine prepared overlays; the others take it where the touch ends and re-texture one
// face sprite.
struct MakeUpScene::Category {
    enum class Kind { TouchBegin, TouchEnd };

    int itemStep;  // 1 to 10, also its place in the table
    int toolSet;   // the phase in which its icon is on the panel
    Kind kind;

    // Opening it from the panel.
    std::array<makeup::Field, 2> targets;  // the second may be null
    makeup::Index gate;                    // null: always answers (tool set 0)
    makeup::Field hopper;                  // null: no hop
    std::array<makeup::Point, 2> hop;
    std::array<int, 3> sendsAway;  // trays (by itemStep) sent away on opening; 0 ends

    // The tray.
    makeup::RowField thumbs;
    const game::Placement* thumbnails;
    makeup::PageField page;
    double sendAwayTopY;  // Y of thumbnails 1, 4, 7 when sent away
    double thumb9WaitY;   // Y where thumbnail 9 waits on pages 1 and 2

    std::int32_t* shared;  // the shared-state variable of the choice

    // Touch-begin (brush) categories.
    makeup::RowField overlays;
    const game::Placement* overlayLayers;
    makeup::Index choice;
    makeup::Field base;       // the base sprite a choice hides; may be null
    bool writesOnEveryTouch;  // the shared value follows the choice at every touch
    makeup::Field tool;       // put back where it rests at touch end
    game::DesignPoint toolRest;
    bool toolScalesBack;  // settles to its resting scale instead of rotation 0

    // Touch-end categories.
    makeup::Field face;
    const game::Placement* faceLayer;
    int firstNumber;  // the number in variant 1's image name (the tattoo's is 10)
    bool showsFace;   // the face sprite starts hidden
    bool stars;       // a choice sets off `Particaleyes`

    int activeTool() const { return itemStep - 2; }
    int imageNumber(int variant) const { return variant == 1 ? firstNumber : variant; }
};

namespace makeup {

extern const std::array<MakeUpScene::Category, MakeUpScene::kCategories> kCategoryTable;

}  // namespace makeup
