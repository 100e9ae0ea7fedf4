#include <array>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/Sound.h"
#include "app/WayOnHint.h"
#include "platform/core/Actions.h"
#include "platform/core/ImageButton.h"
#include "platform/core/ParticleEmitter.h"
#include "scenes/dressup/DressUpPlacement.h"
#include "scenes/dressup/DressUpScene.h"

using FigureLayer = pf::Sprite* DressUpScene::Figure::*;
using BurstOp = void (DressUpScene::*)();

// Layers a category step shows or hides, in the order written.
struct Visibility {
    FigureLayer layer;
    bool visible;
};

struct DressUpScene::Category {
    DressUpPanel::Button button;
    FigureLayer layer;
    const game::Placement* place;  // the layer's node and its numbered family of items
    int length;                    // items in the cycle
    std::int32_t firstStep;        // where the cycle starts: the first press shows the next step
    bool skipsFive;                // the bottoms have no 05: from step 5 the number is one more
    // Layers not listed keep their state: the top row shows top and bottom and hides the dress,
    // but leaves the coat as it was.
    std::array<Visibility, 4> changes;  // unused entries have a null layer
    BurstOp burst;                      // null: no sparkle
};

struct DressUpScene::Burst {
    const char* file;
    struct Emitter {
        pf::ParticleEmitter* DressUpScene::Figure::*field;
        game::DesignPoint at;
    };
    std::array<Emitter, 2> emitters;  // unused entry has a null field
};

namespace {

using F = DressUpScene::Figure;
using P = DressUpPanel::Nodes;
using Scene = DressUpScene;

// In the order the touch-ended handler tests the buttons.
// clang-format off
const Scene::Category kCategories[] = {
    {&P::hairButton, &F::hair, &wardrobe::kHair, 9, 1, false, {{}}, &Scene::Particalhair},
    {&P::dressButton, &F::dress, &wardrobe::kDress, 15, 1, false,
     {{{&F::dress, true}, {&F::coat, false}, {&F::top, false}, {&F::bottom, false}}}, &Scene::Particaldress},
    {&P::necklaceButton, &F::stocks, &wardrobe::kStocks, 10, 1, false, {{{&F::stocks, true}}}, nullptr},
    {&P::shoesButton, &F::shoes, &wardrobe::kShoes, 15, 1, false, {{{&F::shoes, true}}}, &Scene::ParticalShoe},
    {&P::glovesButton, &F::gloves, &wardrobe::kGloves, 10, 1, false, {{{&F::gloves, true}}}, &Scene::ParticalGloves},
    {&P::coatButton, &F::coat, &wardrobe::kCoat, 10, 0, false, {{{&F::coat, true}}}, &Scene::ParticalCoat},
    {&P::topButton, &F::top, &wardrobe::kTop, 15, 0, false,
     {{{&F::top, true}, {&F::bottom, true}, {&F::dress, false}}}, &Scene::Particaldress},
    {&P::bottomButton, &F::bottom, &wardrobe::kBottom, 13, 1, true,
     {{{&F::top, true}, {&F::bottom, true}, {&F::dress, false}}}, &Scene::Particalbottom},
    {&P::bagButton, &F::bag, &wardrobe::kBag, 15, 1, false, {{{&F::bag, true}}}, nullptr},
    {&P::braceletButton, &F::bracelet, &wardrobe::kBracelet, 10, 1, false, {{{&F::bracelet, true}}}, &Scene::ParticalsEaring},
};
// clang-format on
static_assert(std::size(kCategories) == DressUpScene::kCategoryCount);

constexpr int kCoatStepWithDressSparkle = 8;

// A tapped arrow or category button swells by a tenth and settles back.
constexpr double kPulseSeconds = 0.2;
constexpr double kPulseSwell = 1.1;

std::string itemImage(const Scene::Category& category, int step) {
    const int number = category.skipsFive && step >= 5 ? step + 1 : step;
    return game::numbered(category.place->image, number);
}

}  // namespace

std::vector<std::string> DressUpScene::itemImages() {
    std::vector<std::string> images;
    // Steps run from 1 to length inclusive, the same range that step() cycles through, which gives
    // 122 names for the ten rows.
    for (const Category& category : kCategories) {
        for (int step = 1; step <= category.length; ++step)
            images.push_back(itemImage(category, step));
    }
    return images;
}

void DressUpScene::startItemCycles() {
    for (std::size_t i = 0; i < kCategoryCount; ++i) steps_[i] = kCategories[i].firstStep;
}

// --- touches ---

bool DressUpScene::onTouchBegan(pf::Touch& touch) {
    convertTouch(touch);
    // Any touch the toolbar did not take folds its open column in.
    if (toolbar_.foldState() == 0) toolbar_.foldIn();
    if (hits(panel_.nodes().downArrow)) panel_.pressDown();
    if (hits(panel_.nodes().upArrow)) panel_.pressUp();
    return true;
}

void DressUpScene::onTouchMoved(pf::Touch& touch) {
    convertTouch(touch);
}

void DressUpScene::onTouchEnded(pf::Touch& touch) {
    convertTouch(touch);
    pf::log("X==>%f,Y==%f", touchPoint.x, touchPoint.y);
    for (const Category& category : kCategories) {
        if (hits(panel_.button(category.button))) step(category);
    }
}

void DressUpScene::onKeyReleased(pf::KeyCode key) {
    if (isBackKey(key)) fadeTo(game::ScreenId::Sections);
}

void DressUpScene::arrowPulse(pf::Node* arrow) const {
    pulse(arrow, kPulseSeconds, kPulseSwell);
}

void DressUpScene::categoryPulse(pf::Node* button) const {
    pulse(button, kPulseSeconds, kPulseSwell);
}

// --- item cycles ---

void DressUpScene::step(const Category& category) {
    categoryPulse(panel_.button(category.button));
    for (const Visibility& v : category.changes) {
        if (v.layer != nullptr) (figure_.*v.layer)->setVisible(v.visible);
    }

    std::int32_t& i = steps_[static_cast<std::size_t>(&category - kCategories)];
    i += 1;
    if (i < 1 || i > category.length) i = 1;
    (figure_.*category.layer)->setTexture(itemImage(category, i));

    BurstOp burstOp = category.burst;
    if (category.layer == &F::coat && i == kCoatStepWithDressSparkle)
        burstOp = &Scene::Particaldress;
    if (burstOp != nullptr) (this->*burstOp)();
    game::playEffect("MakeUp_Items.mp3");
}

// --- sparkles ---

namespace {

// clang-format off
using namespace wardrobe;
const Scene::Burst kHairBurst{kHairSparkles, {{{&F::burst, kHairBurstAt}}}};
const Scene::Burst kDressBurst{kItemSparkles, {{{&F::burst, kDressBurstAt}}}};
const Scene::Burst kBottomBurst{kItemSparkles, {{{&F::burst, kBottomBurstAt}}}};
const Scene::Burst kCoatBurst{kItemSparkles, {{{&F::burst, kCoatBurstAt}}}};
const Scene::Burst kShoeBurst{kItemSparkles,
                          {{{&F::firstBurst, kShoeBurstsAt[0]}, {&F::secondBurst, kShoeBurstsAt[1]}}}};
const Scene::Burst kGlovesBurst{kItemSparkles,
                            {{{&F::firstBurst, kGloveBurstsAt[0]}, {&F::secondBurst, kGloveBurstsAt[1]}}}};
const Scene::Burst kEarringBurst{kItemSparkles,
                             {{{&F::firstBurst, kEarringBurstsAt[0]}, {&F::secondBurst, kEarringBurstsAt[1]}}}};
// clang-format on

}  // namespace

// Each emitter replaces the reference to the previous one, which stays in the scene until
// its definition ends it.
void DressUpScene::sparkle(const Burst& b) {
    for (const Burst::Emitter& e : b.emitters) {
        if (e.field == nullptr) continue;
        // The uniform scale ends at sy (the wardrobe sets sx, then sy).
        figure_.*e.field =
            game::addBurst(*this, b.file, place(e.at.x, e.at.y), sy, wardrobe::kBurstZ);
    }
}

// These wrappers share one signature without parameters, which lets a category row store its burst
// as a BurstOp.
void DressUpScene::Particalhair() {
    sparkle(kHairBurst);
}
void DressUpScene::Particaldress() {
    sparkle(kDressBurst);
}
void DressUpScene::Particalbottom() {
    sparkle(kBottomBurst);
}
void DressUpScene::ParticalCoat() {
    sparkle(kCoatBurst);
}
void DressUpScene::ParticalShoe() {
    sparkle(kShoeBurst);
}
void DressUpScene::ParticalGloves() {
    sparkle(kGlovesBurst);
}
void DressUpScene::ParticalsEaring() {
    sparkle(kEarringBurst);
}

// --- toolbar items ---

void DressUpScene::settings_Action(pf::Node*) {
    toolbar_.settingsAction();
}

void DressUpScene::IsSound(pf::Node*) {
    toolbar_.toggleSound();
}

void DressUpScene::HomeMethod(pf::Node*) {
    toolbar_.goHome();
}

void DressUpScene::restartgame(pf::Node*) {
    toolbar_.restart();
}

// The photo leaves out the toolbar, the panel and the way-on hint (its glints may still be
// in the air).
void DressUpScene::setControlsVisible(bool visible) {
    const game::ToolbarAction toolbarControls[] = {
        game::ToolbarAction::Settings, game::ToolbarAction::Home,   game::ToolbarAction::Sound,
        game::ToolbarAction::Restart,  game::ToolbarAction::Camera,
    };
    for (game::ToolbarAction action : toolbarControls) {
        if (pf::ImageButton* b = toolbar_.button(action)) b->setVisible(visible);
    }
    panel_.setVisible(visible);
    if (hint_ != nullptr) hint_->setVisible(visible);
}

void DressUpScene::ScreenShot(pf::Node*) {
    photo_.take(*this, visibleSize, [this](bool visible) { setControlsVisible(visible); });
}
