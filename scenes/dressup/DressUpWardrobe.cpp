#include <array>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/Sound.h"
#include "platform/core/Actions.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/dressup/DressUpPlacement.h"
#include "scenes/dressup/DressUpScene.h"
#include "screens/HelloWorld.h"
#include "screens/Level_Screen.h"

using Field = pf::Sprite* DressUpScene::State::*;
using Index = std::int32_t DressUpScene::State::*;
using BurstOp = void (DressUpScene::*)();

// Layers a category step shows or hides, in the order written.
struct Visibility {
    Field layer;
    bool visible;
};

struct DressUpScene::Category {
    Field button;
    Field layer;
    Index step;
    const game::Placement* place;  // the layer's node and its numbered family of items
    int length;                    // items in the cycle
    bool skipsFive;                // the bottoms have no 05: from step 5 the number is one more
    std::array<Visibility, 4> changes;  // unused entries have a null layer
    BurstOp burst;                      // null: no sparkle
};

struct DressUpScene::Burst {
    const char* file;
    struct Emitter {
        pf::ParticleEmitter* DressUpScene::State::*field;
        game::DesignPoint at;
    };
    std::array<Emitter, 2> emitters;  // unused entry has a null field
};

namespace {

using S = DressUpScene::State;
using Scene = DressUpScene;

// In the order the touch-ended handler tests the buttons.
// clang-format off
const Scene::Category kCategories[] = {
    {&S::hairButton, &S::hair, &S::hairIndex, &wardrobe::kHair, 9, false, {{}}, &Scene::Particalhair},
    {&S::dressButton, &S::dress, &S::dressIndex, &wardrobe::kDress, 15, false,
     {{{&S::dress, true}, {&S::coat, false}, {&S::top, false}, {&S::bottom, false}}}, &Scene::Particaldress},
    {&S::necklaceButton, &S::stocks, &S::stocksIndex, &wardrobe::kStocks, 10, false, {{{&S::stocks, true}}}, nullptr},
    {&S::shoesButton, &S::shoes, &S::shoesIndex, &wardrobe::kShoes, 15, false, {{{&S::shoes, true}}}, &Scene::ParticalShoe},
    {&S::glovesButton, &S::gloves, &S::glovesIndex, &wardrobe::kGloves, 10, false, {{{&S::gloves, true}}}, &Scene::ParticalGloves},
    {&S::coatButton, &S::coat, &S::coatIndex, &wardrobe::kCoat, 10, false, {{{&S::coat, true}}}, &Scene::ParticalCoat},
    {&S::topButton, &S::top, &S::topIndex, &wardrobe::kTop, 15, false,
     {{{&S::top, true}, {&S::bottom, true}, {&S::dress, false}}}, &Scene::Particaldress},
    {&S::bottomButton, &S::bottom, &S::bottomIndex, &wardrobe::kBottom, 13, true,
     {{{&S::top, true}, {&S::bottom, true}, {&S::dress, false}}}, &Scene::Particalbottom},
    {&S::bagButton, &S::bag, &S::bagIndex, &wardrobe::kBag, 15, false, {{{&S::bag, true}}}, nullptr},
    {&S::braceletButton, &S::bracelet, &S::braceletIndex, &wardrobe::kBracelet, 10, false, {{{&S::bracelet, true}}}, &Scene::ParticalsEaring},
};
// clang-format on

constexpr int kCoatStepWithDressSparkle = 8;

// Panel pages: the buttons of each page, top slot first (their images in the placement).
// clang-format off
const Field kPage1[] = {&S::hairButton, &S::dressButton, &S::glovesButton, &S::bagButton,
                        &S::braceletButton};
const Field kPage2[] = {&S::topButton, &S::bottomButton, &S::coatButton, &S::necklaceButton,
                        &S::shoesButton};
// clang-format on
using wardrobe::kAboveScreenY;
using wardrobe::kButtonZ;
using wardrobe::kSlotX;
using wardrobe::kSlotY;
static_assert(std::size(kPage1) == std::size(kSlotY) && std::size(kPage2) == std::size(kSlotY));
// A tapped arrow or category button swells by a tenth and settles back.
constexpr double kPulseSeconds = 0.2;
constexpr double kPulseSwell = 1.1;

constexpr std::uint8_t kDimmed = 100;
constexpr std::uint8_t kFull = 255;

std::string itemImage(const Scene::Category& category, int step) {
    const int number = category.skipsFive && step >= 5 ? step + 1 : step;
    return game::numbered(category.place->image, number);
}

}  // namespace

// Page 1 at the slots, page 2 waiting below the screen at the negated slot heights.
game::NodeTable DressUpScene::panelButtonRows(State& n) {
    game::NodeTable rows;
    for (std::size_t i = 0; i < std::size(kSlotY); ++i) {
        rows.push_back({n.*kPage1[i], wardrobe::kPage1Buttons[i], kSlotX, kSlotY[i], kButtonZ});
    }
    for (std::size_t i = 0; i < std::size(kSlotY); ++i) {
        rows.push_back({n.*kPage2[i], wardrobe::kPage2Buttons[i], kSlotX, -kSlotY[i], kButtonZ});
    }
    return rows;
}

std::vector<std::string> DressUpScene::itemImages() {
    std::vector<std::string> images;
    for (const Category& category : kCategories) {
        for (int step = 1; step <= category.length; ++step)
            images.push_back(itemImage(category, step));
    }
    return images;
}

void DressUpScene::buildPanelPager() {
    n_.panel = game::Pager({.first = 1,
                            .last = 2,
                            .start = 1,
                            .back = n_.upArrow,
                            .forward = n_.downArrow,
                            .dimmed = kDimmed,
                            .full = kFull});
}

// --- touches ---

bool DressUpScene::onTouchBegan(pf::Touch& touch) {
    convertTouch(touch);
    // Any touch the toolbar did not take folds its open column in.
    if (toolbar_.foldState() == 0) toolbar_.foldIn();
    if (hits(n_.downArrow)) pressDownArrow();
    if (hits(n_.upArrow)) pressUpArrow();
    return true;
}

void DressUpScene::onTouchMoved(pf::Touch& touch) {
    convertTouch(touch);
}

void DressUpScene::onTouchEnded(pf::Touch& touch) {
    convertTouch(touch);
    pf::log("X==>%f,Y==%f", touchPoint.x, touchPoint.y);
    for (const Category& category : kCategories) {
        if (hits(n_.*category.button)) step(category);
    }
}

void DressUpScene::onKeyReleased(pf::KeyCode key) {
    if (isBackKey(key)) fadeTo(game::ScreenId::Sections);
}

// --- the side panel ---

// A press lights the other arrow; a press beyond the last page dims the arrow pressed.
void DressUpScene::pressDownArrow() {
    using Side = game::Pager::Side;
    game::playEffect("Button.mp3");
    n_.panel.light(Side::Back);
    arrowPulse(n_.downArrow);
    const game::Pager::Step step = n_.panel.forward();
    if (step.moved) {
        showPage(step.to);
    } else {
        n_.panel.dim(Side::Forward);
    }
}

void DressUpScene::pressUpArrow() {
    using Side = game::Pager::Side;
    game::playEffect("Button.mp3");
    arrowPulse(n_.upArrow);
    n_.panel.light(Side::Forward);
    const game::Pager::Step step = n_.panel.back();
    if (step.moved) {
        showPage(step.to);
    } else {
        n_.panel.dim(Side::Back);
    }
}

// Page 2 comes up from below and sends page 1 down; page 1 comes back and sends page 2
// above the screen. Buttons jump, without animation.
void DressUpScene::showPage(int page) {
    const auto slot = [this](float y) { return at(kSlotX, y); };
    for (std::size_t i = 0; i < std::size(kSlotY); ++i) {
        pf::Sprite* one = n_.*kPage1[i];
        pf::Sprite* two = n_.*kPage2[i];
        if (page == 2) {
            one->setPosition(slot(-kSlotY[i]));
            two->setPosition(slot(kSlotY[i]));
        } else {
            one->setPosition(slot(kSlotY[i]));
            two->setPosition(slot(kAboveScreenY));
        }
    }
}

void DressUpScene::arrowPulse(pf::Node* arrow) const {
    pulse(arrow, kPulseSeconds, kPulseSwell);
}

void DressUpScene::categoryPulse(pf::Node* button) const {
    pulse(button, kPulseSeconds, kPulseSwell);
}

// --- item cycles ---

void DressUpScene::step(const Category& category) {
    categoryPulse(n_.*category.button);
    for (const Visibility& v : category.changes) {
        if (v.layer != nullptr) (n_.*v.layer)->setVisible(v.visible);
    }

    std::int32_t& i = n_.*category.step;
    i += 1;
    if (i < 1 || i > category.length) i = 1;
    (n_.*category.layer)->setTexture(itemImage(category, i));

    BurstOp burstOp = category.burst;
    if (category.step == &S::coatIndex && i == kCoatStepWithDressSparkle)
        burstOp = &Scene::Particaldress;
    if (burstOp != nullptr) (this->*burstOp)();
    game::playEffect("MakeUp_Items.mp3");
}

// --- sparkles ---

namespace {

// clang-format off
using namespace wardrobe;
const Scene::Burst kHairBurst{"Hair_partical.plist", {{{&S::burst, kHairBurstAt}}}};
const Scene::Burst kDressBurst{"star_blue.plist", {{{&S::burst, kDressBurstAt}}}};
const Scene::Burst kBottomBurst{"star_blue.plist", {{{&S::burst, kBottomBurstAt}}}};
const Scene::Burst kCoatBurst{"star_blue.plist", {{{&S::burst, kCoatBurstAt}}}};
const Scene::Burst kShoeBurst{"star_blue.plist",
                          {{{&S::firstBurst, kShoeBurstsAt[0]}, {&S::secondBurst, kShoeBurstsAt[1]}}}};
const Scene::Burst kGlovesBurst{"star_blue.plist",
                            {{{&S::firstBurst, kGloveBurstsAt[0]}, {&S::secondBurst, kGloveBurstsAt[1]}}}};
const Scene::Burst kEarringBurst{"star_blue.plist",
                             {{{&S::firstBurst, kEarringBurstsAt[0]}, {&S::secondBurst, kEarringBurstsAt[1]}}}};
// clang-format on

}  // namespace

// Each emitter replaces the reference to the previous one, which stays in the scene until
// its definition ends it.
void DressUpScene::sparkle(const Burst& b) {
    for (const Burst::Emitter& e : b.emitters) {
        if (e.field == nullptr) continue;
        // The uniform scale ends at sy (the wardrobe sets sx, then sy).
        n_.*e.field = game::addBurst(*this, b.file, place(e.at.x, e.at.y), sy, wardrobe::kBurstZ);
    }
}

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
