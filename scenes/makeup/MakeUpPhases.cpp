// Groups that move together: the side desk with its arrows, the tool sets that the phase
// changes swap on the panel, and the star bursts at the eyes.
#include "app/Sound.h"
#include "platform/core/Actions.h"
#include "scenes/makeup/MakeUpTables.h"

namespace place = game::makeup;

using makeup::Tool;

// One phase change: a 0.1 s move of each node in the order listed and one flag written
// before or after them. A few X values carry an offset of 1000 units that is added after
// scaling, so on a narrow screen the node lands nearer than 1000 design units away.
struct MakeUpScene::PhaseMove {
    struct Move {
        Tool tool = Tool::None;
        double x = 0;
        double y = 0;
        float unscaledOffset = 0;
    };
    int toolSet;  // whose flag (`intToolsN`) it writes
    std::int32_t value;
    bool flagBefore;
    bool logsTools3;            // "INT_TOOLS_3 = %d" after the flag
    std::array<Move, 8> moves;  // unused entries move no tool
};

namespace {

using Move = MakeUpScene::PhaseMove::Move;

// A move to where the tool rests while its tool set is on the panel.
Move toRest(Tool tool) {
    const game::DesignPoint rest = MakeUpPanel::piece(tool).rest;
    return {tool, rest.x, rest.y};
}
constexpr float kFar = 1000;
constexpr double kPhaseMoveSeconds = 0.1;
constexpr const char* kSlideSound = "Slide.mp3";

const MakeUpScene::PhaseMove kRemovePhase[4] = {
    {1,
     1,
     false,
     false,
     {{{Tool::HairIcon, -780, 90},
       {Tool::LensIcon, -480, 130},
       toRest(Tool::EyelinerIcon),
       toRest(Tool::EyelinerTool),
       toRest(Tool::EyeshadowIcon),
       toRest(Tool::EyeshadowBrush)}}},
    {2,
     1,
     false,
     false,
     {{{Tool::EyelinerIcon, -820, 135},
       {Tool::EyelinerTool, -721, 120},
       {Tool::EyeshadowIcon, -510, 125},
       {Tool::EyeshadowBrush, -405, 135},
       toRest(Tool::EyelashIcon),
       toRest(Tool::EyelashBrush),
       toRest(Tool::EyebrowIcon),
       toRest(Tool::EyebrowBrush)}}},
    {3,
     1,
     false,
     true,
     {{{Tool::EyelashIcon, -810, 140},
       {Tool::EyelashBrush, -705, 145},
       {Tool::EyebrowIcon, -510, 115},
       {Tool::EyebrowBrush, -455, 115},
       toRest(Tool::BlushIcon),
       toRest(Tool::BlushBrush),
       toRest(Tool::LipsIcon)}}},
    {4,
     1,
     false,
     true,
     {{{Tool::BlushIcon, 227, 80, -kFar},
       {Tool::BlushBrush, 310, 100, -kFar},
       {Tool::LipsIcon, 545, 125, -kFar},
       toRest(Tool::EarringIcon),
       toRest(Tool::TattooIcon)}}},
};
const MakeUpScene::PhaseMove kReturnPhase[4] = {
    {1,
     0,
     true,
     false,
     {{toRest(Tool::HairIcon),
       toRest(Tool::LensIcon),
       {Tool::EyelinerIcon, 1200, 120},
       {Tool::EyelinerTool, 1200, 120},
       {Tool::EyeshadowIcon, 1200, 125},
       {Tool::EyeshadowBrush, 1200, 135}}}},
    {1,
     1,
     true,
     false,
     {{toRest(Tool::EyelinerIcon),
       toRest(Tool::EyelinerTool),
       toRest(Tool::EyeshadowIcon),
       toRest(Tool::EyeshadowBrush),
       {Tool::EyelashIcon, 1200, 140},
       {Tool::EyelashBrush, 1200, 145},
       {Tool::EyebrowIcon, 1200, 115},
       {Tool::EyebrowBrush, 1200, 115}}}},
    {2,
     1,
     true,
     false,
     {{toRest(Tool::EyelashIcon),
       toRest(Tool::EyelashBrush),
       toRest(Tool::EyebrowIcon),
       toRest(Tool::EyebrowBrush),
       {Tool::BlushIcon, 1200, 75},
       {Tool::BlushBrush, 1200, 85},
       {Tool::LipsIcon, 1200, 125}}}},
    {3,
     1,
     false,
     false,
     {{toRest(Tool::BlushIcon),
       toRest(Tool::BlushBrush),
       toRest(Tool::LipsIcon),
       {Tool::EarringIcon, 384, 148, kFar},
       {Tool::TattooIcon, 500, 1548, kFar}}}},
};

}  // namespace

void MakeUpScene::changePhase(const PhaseMove& phaseMove) {
    if (phaseMove.flagBefore) phase_.setToolFlag(phaseMove.toolSet, phaseMove.value);
    for (const Move& m : phaseMove.moves) {
        if (m.tool == Tool::None) continue;
        pf::Vec2 to = game::placeAt(sx, sy, m.x, m.y);
        to.x += m.unscaledOffset;
        panel_.tool(m.tool)->runAction(pf::moveTo(kPhaseMoveSeconds, to));
    }
    if (!phaseMove.flagBefore) phase_.setToolFlag(phaseMove.toolSet, phaseMove.value);
    if (phaseMove.logsTools3) pf::log("INT_TOOLS_3 = %d", phase_.toolFlag(3));
}

void MakeUpScene::Remove_Phase_1() {
    changePhase(kRemovePhase[0]);
}
void MakeUpScene::Remove_Phase_2() {
    changePhase(kRemovePhase[1]);
}
void MakeUpScene::Remove_Phase_3() {
    changePhase(kRemovePhase[2]);
}
void MakeUpScene::Remove_Phase_4() {
    changePhase(kRemovePhase[3]);
}
void MakeUpScene::Return_Phase_1() {
    changePhase(kReturnPhase[0]);
}
void MakeUpScene::Return_Phase_2() {
    changePhase(kReturnPhase[1]);
}
void MakeUpScene::Return_Phase_3() {
    changePhase(kReturnPhase[2]);
}
void MakeUpScene::Return_Phase_4() {
    changePhase(kReturnPhase[3]);
}

// Each call plays the slide and starts new moves, wherever the desk is.
void MakeUpScene::SideDeskIn() {
    game::playEffect(kSlideSound);
    desk_.slideIn(sx, sy);
}

void MakeUpScene::SideDeskOut() {
    game::playEffect(kSlideSound);
    desk_.slideOut(sx, sy);
}

// Two new emitters each time; the earlier ones stay in the scene until it is left.
void MakeUpScene::Particaleyes() {
    face_.burstStars(*this, sx, sy);
}
