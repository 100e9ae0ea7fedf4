// Groups that move together: the side desk with its arrows, the tool sets that the phase
// changes swap on the panel, and the star bursts at the eyes.
#include "app/Sound.h"
#include "platform/core/Actions.h"
#include "platform/core/ParticleEmitter.h"
#include "scenes/makeup/MakeUpTables.h"

namespace place = game::makeup;

using makeup::Field;
using makeup::S;

// One phase change: a 0.1 s move of each node in the order listed and one flag written
// before or after them. A few X values carry an offset of 1000 units that is added after
// scaling, so on a narrow screen the node lands nearer than 1000 design units away.
struct MakeUpScene::PhaseMove {
    struct Move {
        Field node;
        double x;
        double y;
        float unscaledOffset = 0;
    };
    int toolSet;  // whose flag (`intToolsN`) it writes
    std::int32_t value;
    bool flagBefore;
    bool logsTools3;            // "INT_TOOLS_3 = %d" after the flag
    std::array<Move, 8> moves;  // unused entries have a null node
};

namespace {

using Move = MakeUpScene::PhaseMove::Move;

// A move to where the node rests while its tool set is on the panel.
Move toRest(Field node, const place::PanelPiece& piece) {
    return {node, piece.rest.x, piece.rest.y};
}
constexpr float kFar = 1000;
constexpr double kPhaseMoveSeconds = 0.1;
constexpr const char* kSlideSound = "Slide.mp3";

const MakeUpScene::PhaseMove kRemovePhase[4] = {
    {1,
     1,
     false,
     false,
     {{{&S::hairIcon, -780, 90},
       {&S::lensIcon, -480, 130},
       toRest(&S::eyelinerIcon, place::kEyelinerIcon),
       toRest(&S::eyelinerTool, place::kEyelinerTool),
       toRest(&S::eyeshadowIcon, place::kEyeshadowIcon),
       toRest(&S::eyeshadowBrush, place::kEyeshadowBrush)}}},
    {2,
     1,
     false,
     false,
     {{{&S::eyelinerIcon, -820, 135},
       {&S::eyelinerTool, -721, 120},
       {&S::eyeshadowIcon, -510, 125},
       {&S::eyeshadowBrush, -405, 135},
       toRest(&S::eyelashIcon, place::kEyelashIcon),
       toRest(&S::eyelashBrush, place::kEyelashBrush),
       toRest(&S::eyebrowIcon, place::kEyebrowIcon),
       toRest(&S::eyebrowBrush, place::kEyebrowBrush)}}},
    {3,
     1,
     false,
     true,
     {{{&S::eyelashIcon, -810, 140},
       {&S::eyelashBrush, -705, 145},
       {&S::eyebrowIcon, -510, 115},
       {&S::eyebrowBrush, -455, 115},
       toRest(&S::blushIcon, place::kBlushIcon),
       toRest(&S::blushBrush, place::kBlushBrush),
       toRest(&S::lipsIcon, place::kLipsIcon)}}},
    {4,
     1,
     false,
     true,
     {{{&S::blushIcon, 227, 80, -kFar},
       {&S::blushBrush, 310, 100, -kFar},
       {&S::lipsIcon, 545, 125, -kFar},
       toRest(&S::earringIcon, place::kEarringIcon),
       toRest(&S::tattooIcon, place::kTattooIcon)}}},
};
const MakeUpScene::PhaseMove kReturnPhase[4] = {
    {1,
     0,
     true,
     false,
     {{toRest(&S::hairIcon, place::kHairIcon),
       toRest(&S::lensIcon, place::kLensIcon),
       {&S::eyelinerIcon, 1200, 120},
       {&S::eyelinerTool, 1200, 120},
       {&S::eyeshadowIcon, 1200, 125},
       {&S::eyeshadowBrush, 1200, 135}}}},
    {1,
     1,
     true,
     false,
     {{toRest(&S::eyelinerIcon, place::kEyelinerIcon),
       toRest(&S::eyelinerTool, place::kEyelinerTool),
       toRest(&S::eyeshadowIcon, place::kEyeshadowIcon),
       toRest(&S::eyeshadowBrush, place::kEyeshadowBrush),
       {&S::eyelashIcon, 1200, 140},
       {&S::eyelashBrush, 1200, 145},
       {&S::eyebrowIcon, 1200, 115},
       {&S::eyebrowBrush, 1200, 115}}}},
    {2,
     1,
     true,
     false,
     {{toRest(&S::eyelashIcon, place::kEyelashIcon),
       toRest(&S::eyelashBrush, place::kEyelashBrush),
       toRest(&S::eyebrowIcon, place::kEyebrowIcon),
       toRest(&S::eyebrowBrush, place::kEyebrowBrush),
       {&S::blushIcon, 1200, 75},
       {&S::blushBrush, 1200, 85},
       {&S::lipsIcon, 1200, 125}}}},
    {3,
     1,
     false,
     false,
     {{toRest(&S::blushIcon, place::kBlushIcon),
       toRest(&S::blushBrush, place::kBlushBrush),
       toRest(&S::lipsIcon, place::kLipsIcon),
       {&S::earringIcon, 384, 148, kFar},
       {&S::tattooIcon, 500, 1548, kFar}}}},
};

// Star bursts at the two eyes.
constexpr double kStarScale = 1.7;
constexpr int kStarZ = 100;

}  // namespace

void MakeUpScene::changePhase(const PhaseMove& phaseMove) {
    if (phaseMove.flagBefore) phase_.setToolFlag(phaseMove.toolSet, phaseMove.value);
    for (const Move& m : phaseMove.moves) {
        if (m.node == nullptr) continue;
        pf::Vec2 to = game::placeAt(sx, sy, m.x, m.y);
        to.x += m.unscaledOffset;
        (n_.*m.node)->runAction(pf::moveTo(kPhaseMoveSeconds, to));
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
    pf::ParticleEmitter* S::*const fields[2] = {&S::leftEyeStars, &S::rightEyeStars};
    for (int eye = 0; eye < 2; ++eye) {
        n_.*fields[eye] =
            game::addBurst(*this, place::kEyeStarsParticles,
                           game::placeAt(sx, sy, place::kEyeStars[eye].x, place::kEyeStars[eye].y),
                           static_cast<float>(kStarScale * sy), kStarZ);
    }
}
