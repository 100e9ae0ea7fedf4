// What the makeup table does with a touch: the phase buttons, the category icons, the brush
// categories' choices at touch begin, the desk's arrows, and the choices at touch end.
//
// The tests of one handler run one after another, none chained with "else": one touch can
// satisfy several of them, and each satisfied test does its part.

#include "app/SharedState.h"
#include "app/Sound.h"
#include "host/AdCall_Jni.h"
#include "platform/core/Actions.h"
#include "scenes/makeup/MakeUpTables.h"

using makeup::kCategoryTable;
using makeup::Tool;
using Category = MakeUpScene::Category;

namespace {

constexpr const char* kTapSound = "Tap_Sound.mp3";
constexpr const char* kItemSound = "MakeUp_Items.mp3";

constexpr double kPulseSeconds = 0.1;
constexpr double kButtonSwell = 1.2;
constexpr double kHopSeconds = 0.1;
constexpr double kPutBackSeconds = 0.2;
constexpr double kBrushSettleSeconds = 0.5;

// The other trays sent away and the phase change of each step of the phase buttons, by the
// phase reached (by itemStep; Remove_Phase_N going forward, Return_Phase_N going back).
struct PhaseStep {
    void (MakeUpScene::*change)();
    int sendsAway[2];
};
const PhaseStep kForward[5] = {
    {nullptr, {0, 0}},
    {&MakeUpScene::Remove_Phase_1, {1, 2}},
    {&MakeUpScene::Remove_Phase_2, {3, 4}},
    {&MakeUpScene::Remove_Phase_3, {5, 6}},
    {&MakeUpScene::Remove_Phase_4, {7, 8}},
};
const PhaseStep kBack[4] = {
    {&MakeUpScene::Return_Phase_1, {3, 4}},
    {&MakeUpScene::Return_Phase_2, {5, 6}},
    {&MakeUpScene::Return_Phase_3, {8, 7}},
    {&MakeUpScene::Return_Phase_4, {9, 10}},
};
// A press beyond an end changes no tool set, but the trays of the end phase go away with
// the desk as at every other step: a tray left on the desk would show thumbnails and
// arrows that answer nothing until its icon is tapped again.
const PhaseStep kPastLast = {nullptr, {9, 10}};
const PhaseStep kPastFirst = {nullptr, {1, 2}};

bool inPage(int page) {
    return page >= 1 && page <= 3;
}

}  // namespace

// --- touches ---

bool MakeUpScene::onTouchBegan(pf::Touch& touch) {
    convertTouch(touch);
    if (hits(panel_.nextButton())) pressNext();
    if (hits(panel_.prevButton())) pressPrevious();
    for (const Category& c : kCategoryTable) {
        if (!phase_.answers(c.toolSet)) continue;
        bool touched = false;
        for (Tool target : c.opening.targets) {
            if (target != Tool::None && hits(panel_.tool(target))) touched = true;
        }
        if (touched) openCategory(c);
        if (c.brush != nullptr) brushBlock(c);
    }
    if (hits(desk_.downArrow())) pageForward();
    if (hits(desk_.upArrow())) pageBack();
    return true;
}

void MakeUpScene::onTouchMoved(pf::Touch& touch) {
    convertTouch(touch);
}

// A touch-end choice looks only at its tray's page, not at the open category. The tool of a
// brush category goes back between the lens and the earring choices.
void MakeUpScene::onTouchEnded(pf::Touch& touch) {
    convertTouch(touch);
    pf::log("X==>%f,Y==%f", touchPoint.x, touchPoint.y);
    chooseAtTouchEnd(category(1));
    chooseAtTouchEnd(category(2));
    putToolBack();
    chooseAtTouchEnd(category(9));
    chooseAtTouchEnd(category(10));
}

void MakeUpScene::onKeyReleased(pf::KeyCode key) {
    if (isBackKey(key)) fadeTo(game::ScreenId::Sections);
}

// --- the phase buttons ---

void MakeUpScene::pressNext() {
    game::playEffect(kTapSound);
    resetPages();
    panel_.setActiveTool(0);
    panel_.setItemStep(0);
    const game::Pager::Step step = phase_.pager().forward();
    buttonPulse(panel_.nextButton());
    if (!step.moved) {
        phase_.setToolFlag(4, 1);  // already in the last phase
        clearDesk(kPastLast.sendsAway);
        return;
    }
    const PhaseStep& change = kForward[step.to];
    (this->*change.change)();
    clearDesk(change.sendsAway);
    phase_.pager().showEnds();
    setToolFlags(step.to);
}

// Unlike next, previous leaves the open category and the held tool alone.
void MakeUpScene::pressPrevious() {
    const game::Pager::Step step = phase_.pager().back();
    game::playEffect(kTapSound);
    resetPages();
    buttonPulse(panel_.prevButton());
    pf::log("Next : %d", step.attempted);
    if (!step.moved) {
        clearDesk(kPastFirst.sendsAway);
        return;
    }
    const PhaseStep& change = kBack[step.to];
    (this->*change.change)();
    clearDesk(change.sendsAway);
    phase_.pager().showEnds();
    setToolFlags(step.to);
}

void MakeUpScene::clearDesk(const int (&sendsAway)[2]) {
    for (int away : sendsAway) moveTray(category(away), Tray::SendAway);
    SideDeskOut();
}

// Exactly the flag of the tool set on the panel is 1; tool set 0 has none.
void MakeUpScene::setToolFlags(int phase) {
    phase_.flagOnly(phase);
}

void MakeUpScene::resetPages() {
    for (MakeUpTray& tray : trays_) tray.page().setIndex(0);
}

void MakeUpScene::buttonPulse(pf::Node* button) const {
    pulse(button, kPulseSeconds, kButtonSwell);
}

// --- opening a category ---

void MakeUpScene::openCategory(const Category& c) {
    hop(c);
    game::playEffect(kTapSound);
    resetPages();
    panel_.setItemStep(c.itemStep);
    trayOf(c).page().setIndex(1);
    SideDeskIn();
    moveTray(c, Tray::Page1);
    for (int away : c.opening.sendsAway) {
        if (away != 0) moveTray(category(away), Tray::SendAway);
    }
}

void MakeUpScene::hop(const Category& c) {
    if (c.opening.hopper == Tool::None) return;
    const auto to = [this](game::DesignPoint p) {
        return pf::moveTo(kHopSeconds, game::placeAt(sx, sy, p.x, p.y));
    };
    panel_.tool(c.opening.hopper)
        ->runAction(pf::sequence(to(c.opening.hop[0]), to(c.opening.hop[1])));
}

// While a brush category is open, every touch takes up its tool and re-asserts its chosen
// overlay; a touch on one of its thumbnails chooses first.
void MakeUpScene::brushBlock(const Category& c) {
    if (panel_.itemStep() != c.itemStep) return;
    const int tool = c.activeTool();
    panel_.setActiveTool(tool);
    const Category::Brush& brush = *c.brush;
    for (int k = 1; k <= kVariants; ++k) {
        if (!hits(trayOf(c).thumb(k))) continue;
        face_.setChoice(tool, k);
        game::playEffect(kItemSound);
        if (!brush.writesOnEveryTouch) *c.shared = k;
    }
    const std::int32_t choice = face_.choice(tool);
    if (choice < 1 || choice > kVariants) return;
    if (brush.writesOnEveryTouch) *c.shared = choice;
    if (brush.base) face_.layer(*brush.base)->setVisible(false);
    face_.showOnly(tool, choice);
}

// --- the desk's arrows ---

void MakeUpScene::pageForward() {
    game::playEffect(kTapSound);
    const int open = panel_.itemStep();
    if (open < 1 || open > kCategories) return;
    const Category& c = category(open);
    game::Pager& page = trayOf(c).page();
    const game::Pager::Step step = page.forward();
    if (step.moved) moveTray(c, static_cast<Tray>(step.to));
    page.showEnds();
}

void MakeUpScene::pageBack() {
    game::playEffect(kTapSound);
    const int open = panel_.itemStep();
    if (open < 1 || open > kCategories) return;
    if (open >= 2) pf::log("ITEM_STEP = %d", open);
    const Category& c = category(open);
    game::Pager& page = trayOf(c).page();
    const game::Pager::Step step = page.back();
    if (step.moved) moveTray(c, static_cast<Tray>(step.to));
    page.showEnds();
}

// --- touch end ---

void MakeUpScene::chooseAtTouchEnd(const Category& c) {
    const MakeUpTray& tray = trayOf(c);
    if (!inPage(tray.page().index())) return;
    const Category::Face& chosen = *c.face;
    pf::Sprite* face = face_.layer(chosen.layer);
    for (int k = 1; k <= kVariants; ++k) {
        if (!hits(tray.thumb(k))) continue;
        if (chosen.startsHidden) face->setVisible(true);
        face->setTexture(game::numbered(chosen.placement->image, c.imageNumber(k)));
        if (chosen.stars) Particaleyes();
        game::playEffect(kItemSound);
        *c.shared = k;
    }
}

// Nothing moves the tools while a touch lasts; the eye-shadow brush alone settles back to its
// resting scale (sx, sy) instead of being set upright.
void MakeUpScene::putToolBack() {
    const int held = panel_.activeTool();
    if (held < 1 || held > MakeUpFace::kBrushSets) return;
    const Category::Brush& brush = *category(held + 2).brush;
    pf::Sprite* tool = panel_.tool(brush.tool);
    const game::DesignPoint rest = MakeUpPanel::piece(brush.tool).rest;
    tool->runAction(
        pf::easeSineIn(pf::moveTo(kPutBackSeconds, game::placeAt(sx, sy, rest.x, rest.y))));
    if (brush.toolScalesBack) {
        tool->runAction(pf::scaleTo(kBrushSettleSeconds, sx, sy));
    } else {
        tool->setRotation(0);
    }
    panel_.setActiveTool(0);
}

// --- toolbar items and the ways out ---

void MakeUpScene::settings_Action(pf::Node*) {
    toolbar_.settingsAction();
}

void MakeUpScene::IsSound(pf::Node*) {
    toolbar_.toggleSound();
}

void MakeUpScene::HomeMethod(pf::Node*) {
    toolbar_.goHome();
}

void MakeUpScene::restartgame(pf::Node*) {
    toolbar_.restart();
}

void MakeUpScene::Prev_MakeUp(pf::Node*) {
    game::playEffect(kTapSound);
    fadeTo(game::ScreenId::Spa);
}

// The advertisement is asked for first, with the sound on or off.
void MakeUpScene::Next_MakeUp(pf::Node*) {
    AdCall_Jni::showFullScreenAd();
    game::playEffect(kTapSound);
    fadeTo(game::ScreenId::DressUp);
}
