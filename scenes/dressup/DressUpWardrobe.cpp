#include <array>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/Sound.h"
#include "platform/core/Actions.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/dressup/DressUpPanel.h"
#include "scenes/dressup/DressUpScene.h"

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
    const char* family;  // item images "dressup_<family>_NN.png"
    int length;          // items in the cycle
    bool skipsFive;      // the bottoms have no 05: from step 5 the number is one more
    std::array<Visibility, 4> changes;  // unused entries have a null layer
    BurstOp burst;                      // null: no sparkle
};

struct DressUpScene::Burst {
    const char* file;
    struct Emitter {
        pf::ParticleEmitter* DressUpScene::State::*field;
        double x, y;
    };
    std::array<Emitter, 2> emitters;  // unused entry has a null field
};

namespace {

using S = DressUpScene::State;
using Scene = DressUpScene;

// In the order the touch-ended handler tests the buttons.
// clang-format off
const Scene::Category kCategories[] = {
    {&S::hairButton, &S::hair, &S::hairIndex, "hair", 9, false, {{}}, &Scene::Particalhair},
    {&S::dressButton, &S::dress, &S::dressIndex, "dress", 15, false,
     {{{&S::dress, true}, {&S::coat, false}, {&S::top, false}, {&S::bottom, false}}}, &Scene::Particaldress},
    {&S::necklaceButton, &S::stocks, &S::stocksIndex, "stocks", 10, false, {{{&S::stocks, true}}}, nullptr},
    {&S::shoesButton, &S::shoes, &S::shoesIndex, "shoes", 15, false, {{{&S::shoes, true}}}, &Scene::ParticalShoe},
    {&S::glovesButton, &S::gloves, &S::glovesIndex, "gloves", 10, false, {{{&S::gloves, true}}}, &Scene::ParticalGloves},
    {&S::coatButton, &S::coat, &S::coatIndex, "coat", 10, false, {{{&S::coat, true}}}, &Scene::ParticalCoat},
    {&S::topButton, &S::top, &S::topIndex, "top", 15, false,
     {{{&S::top, true}, {&S::bottom, true}, {&S::dress, false}}}, &Scene::Particaldress},
    {&S::bottomButton, &S::bottom, &S::bottomIndex, "bottom", 13, true,
     {{{&S::top, true}, {&S::bottom, true}, {&S::dress, false}}}, &Scene::Particalbottom},
    {&S::bagButton, &S::bag, &S::bagIndex, "bag", 15, false, {{{&S::bag, true}}}, nullptr},
    {&S::braceletButton, &S::bracelet, &S::braceletIndex, "baslet", 10, false, {{{&S::bracelet, true}}}, &Scene::ParticalsEaring},
};
// clang-format on

constexpr int kCoatStepWithDressSparkle = 8;

// Panel pages: the buttons of each page, top slot first, with their images.
struct PanelButton {
    Field field;
    const char* image;
};
// clang-format off
const PanelButton kPage1[] = {
    {&S::hairButton, "dressup_hairstyles_btn.png"}, {&S::dressButton, "dressup_dress_btn.png"},
    {&S::glovesButton, "gloves_btn.png"},           {&S::bagButton, "bag_btn.png"},
    {&S::braceletButton, "dressup_Braclate_btn.png"},
};
const PanelButton kPage2[] = {
    {&S::topButton, "dressup_top_btn.png"},   {&S::bottomButton, "dressup_bottom_btn.png"},
    {&S::coatButton, "coat_btn.png"},         {&S::necklaceButton, "dressup_necklace_btn.png"},
    {&S::shoesButton, "dressup_shoes_btn.png"},
};
// clang-format on
using dressup::kSlotX;
using dressup::kSlotY;
static_assert(std::size(kPage1) == std::size(kSlotY) && std::size(kPage2) == std::size(kSlotY));
constexpr float kAboveScreenY = 1500;
constexpr int kButtonZ = 50;
// A tapped arrow or category button swells by a tenth and settles back.
constexpr double kPulseSeconds = 0.2;
constexpr double kPulseSwell = 1.1;

constexpr std::uint8_t kDimmed = 100;
constexpr std::uint8_t kFull = 255;

std::string itemImage(const Scene::Category& category, int step) {
    const int number = category.skipsFive && step >= 5 ? step + 1 : step;
    return game::numbered((std::string("dressup_") + category.family + "_%02d.png").c_str(),
                          number);
}

}  // namespace

// Page 1 at the slots, page 2 waiting below the screen at the negated slot heights.
game::NodeTable DressUpScene::panelButtonRows(State& n) {
    game::NodeTable rows;
    for (std::size_t i = 0; i < std::size(kSlotY); ++i) {
        rows.push_back({n.*kPage1[i].field, kPage1[i].image, kSlotX, kSlotY[i], kButtonZ});
    }
    for (std::size_t i = 0; i < std::size(kSlotY); ++i) {
        rows.push_back({n.*kPage2[i].field, kPage2[i].image, kSlotX, -kSlotY[i], kButtonZ});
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
    n_.panel.onChange = [this](int, int to) { showPage(to); };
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
    if (!n_.panel.forward().moved) n_.panel.dim(Side::Forward);
}

void DressUpScene::pressUpArrow() {
    using Side = game::Pager::Side;
    game::playEffect("Button.mp3");
    arrowPulse(n_.upArrow);
    n_.panel.light(Side::Forward);
    if (!n_.panel.back().moved) n_.panel.dim(Side::Back);
}

// Page 2 comes up from below and sends page 1 down; page 1 comes back and sends page 2
// above the screen. Buttons jump, without animation.
void DressUpScene::showPage(int page) {
    for (std::size_t i = 0; i < std::size(kSlotY); ++i) {
        pf::Sprite* one = n_.*kPage1[i].field;
        pf::Sprite* two = n_.*kPage2[i].field;
        if (page == 2) {
            one->setPosition(at(kSlotX, -kSlotY[i]));
            two->setPosition(at(kSlotX, kSlotY[i]));
        } else {
            one->setPosition(at(kSlotX, kSlotY[i]));
            two->setPosition(at(kSlotX, kAboveScreenY));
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
const Scene::Burst kHairBurst{"Hair_partical.plist", {{{&S::burst, 374.016083, 884.388245}}}};
const Scene::Burst kDressBurst{"star_blue.plist", {{{&S::burst, 336.078308, 573.898682}}}};
const Scene::Burst kBottomBurst{"star_blue.plist", {{{&S::burst, 348.058624, 452.098389}}}};
const Scene::Burst kCoatBurst{"star_blue.plist", {{{&S::burst, 342.068451, 611.835999}}}};
const Scene::Burst kShoeBurst{"star_blue.plist",
                          {{{&S::firstBurst, 323.099609, 86.698555}, {&S::secondBurst, 509.792969, 72.721519}}}};
const Scene::Burst kGlovesBurst{"star_blue.plist",
                            {{{&S::firstBurst, 464.866791, 683.718018}, {&S::secondBurst, 262.199646, 543.947571}}}};
const Scene::Burst kEarringBurst{"star_blue.plist",
                             {{{&S::firstBurst, 296.14389, 772.572021}, {&S::secondBurst, 377.011047, 772.572021}}}};
// clang-format on

constexpr int kBurstZ = 100;

}  // namespace

// Each emitter replaces the reference to the previous one, which stays in the scene until
// its definition ends it.
void DressUpScene::sparkle(const Burst& b) {
    for (const Burst::Emitter& e : b.emitters) {
        if (e.field == nullptr) continue;
        // The uniform scale ends at sy (the wardrobe sets sx, then sy).
        n_.*e.field = game::addBurst(*this, b.file, place(e.x, e.y), sy, kBurstZ);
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
    game::playEffect("Tap_Sound.mp3");
    fadeTo(game::ScreenId::MainMenu);
}

void DressUpScene::restartgame(pf::Node*) {
    game::playEffect("Tap_Sound.mp3");
    pf::director().resume();
    fadeTo(game::ScreenId::DressUp);
}
