#include <array>
#include <cstdio>

#include "app/Sound.h"
#include "platform/core/Actions.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/dressup/DressUpScene.h"
#include "screens/HelloWorld.h"
#include "screens/Level_Screen.h"

using Field = pf::Sprite* DressUpScene::*;
using Index = std::int32_t DressUpScene::*;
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
        pf::ParticleEmitter* DressUpScene::*field;
        double x, y;
    };
    std::array<Emitter, 2> emitters;  // unused entry has a null field
};

namespace {

using S = DressUpScene;

// In the order the touch-ended handler tests the buttons.
// clang-format off
const S::Category kCategories[] = {
    {&S::hairButton, &S::hair, &S::hairIndex, "hair", 9, false, {{}}, &S::Particalhair},
    {&S::dressButton, &S::dress, &S::dressIndex, "dress", 15, false,
     {{{&S::dress, true}, {&S::coat, false}, {&S::top, false}, {&S::bottom, false}}}, &S::Particaldress},
    {&S::necklaceButton, &S::stocks, &S::stocksIndex, "stocks", 10, false, {{{&S::stocks, true}}}, nullptr},
    {&S::shoesButton, &S::shoes, &S::shoesIndex, "shoes", 15, false, {{{&S::shoes, true}}}, &S::ParticalShoe},
    {&S::glovesButton, &S::gloves, &S::glovesIndex, "gloves", 10, false, {{{&S::gloves, true}}}, &S::ParticalGloves},
    {&S::coatButton, &S::coat, &S::coatIndex, "coat", 10, false, {{{&S::coat, true}}}, &S::ParticalCoat},
    {&S::topButton, &S::top, &S::topIndex, "top", 15, false,
     {{{&S::top, true}, {&S::bottom, true}, {&S::dress, false}}}, &S::Particaldress},
    {&S::bottomButton, &S::bottom, &S::bottomIndex, "bottom", 13, true,
     {{{&S::top, true}, {&S::bottom, true}, {&S::dress, false}}}, &S::Particalbottom},
    {&S::bagButton, &S::bag, &S::bagIndex, "bag", 15, false, {{{&S::bag, true}}}, nullptr},
    {&S::braceletButton, &S::bracelet, &S::braceletIndex, "baslet", 10, false, {{{&S::bracelet, true}}}, &S::ParticalsEaring},
};
// clang-format on

constexpr int kCoatStepWithDressSparkle = 8;

// Panel pages: the buttons of each page, top slot first.
// clang-format off
const Field kPage1[] = {&S::hairButton, &S::dressButton, &S::glovesButton, &S::bagButton, &S::braceletButton};
const Field kPage2[] = {&S::topButton, &S::bottomButton, &S::coatButton, &S::necklaceButton, &S::shoesButton};
constexpr float kSlotX = 700;
constexpr float kSlotY[] = {710, 587, 464, 342, 220};
constexpr float kAboveScreenY = 1500;
// clang-format on

constexpr std::uint8_t kDimmed = 100;
constexpr std::uint8_t kFull = 255;

}  // namespace

// --- touches ---

bool DressUpScene::onTouchBegan(pf::Touch& touch) {
    convertTouch(touch);
    // Any touch the toolbar did not take folds its open column in.
    if (toolbar_.foldState() == 0) toolbar_.foldIn();
    if (hits(downArrow)) pressDownArrow();
    if (hits(upArrow)) pressUpArrow();
    return true;
}

void DressUpScene::onTouchMoved(pf::Touch& touch) {
    convertTouch(touch);
}

void DressUpScene::onTouchEnded(pf::Touch& touch) {
    convertTouch(touch);
    pf::log("X==>%f,Y==%f", touchPoint.x, touchPoint.y);
    for (const Category& category : kCategories) {
        if (hits(this->*category.button)) step(category);
    }
}

void DressUpScene::onKeyReleased(pf::KeyCode key) {
    if (isBackKey(key)) fadeTo(Level_Screen::createScene());
}

// --- the side panel ---

void DressUpScene::pressDownArrow() {
    game::playEffect("Button.mp3");
    upArrow->setOpacity(kFull);
    arrowPulse(downArrow);
    panelPage += 1;
    if (panelPage == 2) {
        showPage(2);
    } else {
        panelPage = 2;
        downArrow->setOpacity(kDimmed);
    }
}

void DressUpScene::pressUpArrow() {
    game::playEffect("Button.mp3");
    arrowPulse(upArrow);
    panelPage -= 1;
    downArrow->setOpacity(kFull);
    if (panelPage == 1) {
        showPage(1);
    } else {
        panelPage = 1;
        upArrow->setOpacity(kDimmed);
    }
}

// Page 2 comes up from below and sends page 1 down; page 1 comes back and sends page 2
// above the screen. Buttons jump, without animation.
void DressUpScene::showPage(int page) {
    for (int i = 0; i < 5; ++i) {
        pf::Sprite* one = this->*kPage1[i];
        pf::Sprite* two = this->*kPage2[i];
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
    const float sum = sx + sy;
    arrow->runAction(pf::sequence(pf::scaleTo(0.2, static_cast<float>(sum * 1.1 * 0.5)),
                                  pf::scaleTo(0.2, static_cast<float>(sum * 0.5))));
}

void DressUpScene::categoryPulse(pf::Node* button) const {
    button->runAction(
        pf::sequence(pf::scaleTo(0.2, static_cast<float>(1.1 * sx), static_cast<float>(1.1 * sy)),
                     pf::scaleTo(0.2, sx, sy)));
}

// --- item cycles ---

void DressUpScene::step(const Category& category) {
    categoryPulse(this->*category.button);
    for (const Visibility& v : category.changes) {
        if (v.layer != nullptr) (this->*v.layer)->setVisible(v.visible);
    }

    std::int32_t& i = this->*category.step;
    i += 1;
    if (i < 1 || i > category.length) i = 1;
    const int number = category.skipsFive && i >= 5 ? i + 1 : i;
    char file[64];
    std::snprintf(file, sizeof file, "dressup_%s_%02d.png", category.family, number);
    (this->*category.layer)->setTexture(file);

    BurstOp burstOp = category.burst;
    if (category.step == &S::coatIndex && i == kCoatStepWithDressSparkle)
        burstOp = &S::Particaldress;
    if (burstOp != nullptr) (this->*burstOp)();
    game::playEffect("MakeUp_Items.mp3");
}

// --- sparkles ---

namespace {

// clang-format off
const S::Burst kHairBurst{"Hair_partical.plist", {{{&S::burst, 374.016083, 884.388245}}}};
const S::Burst kDressBurst{"star_blue.plist", {{{&S::burst, 336.078308, 573.898682}}}};
const S::Burst kBottomBurst{"star_blue.plist", {{{&S::burst, 348.058624, 452.098389}}}};
const S::Burst kCoatBurst{"star_blue.plist", {{{&S::burst, 342.068451, 611.835999}}}};
const S::Burst kShoeBurst{"star_blue.plist",
                          {{{&S::firstBurst, 323.099609, 86.698555}, {&S::secondBurst, 509.792969, 72.721519}}}};
const S::Burst kGlovesBurst{"star_blue.plist",
                            {{{&S::firstBurst, 464.866791, 683.718018}, {&S::secondBurst, 262.199646, 543.947571}}}};
const S::Burst kEarringBurst{"star_blue.plist",
                             {{{&S::firstBurst, 296.14389, 772.572021}, {&S::secondBurst, 377.011047, 772.572021}}}};
// clang-format on

constexpr int kBurstZ = 100;

}  // namespace

// Each emitter replaces the reference to the previous one, which stays in the scene until
// its definition ends it.
void DressUpScene::sparkle(const Burst& b) {
    for (const Burst::Emitter& e : b.emitters) {
        if (e.field == nullptr) continue;
        std::unique_ptr<pf::ParticleEmitter> emitter = pf::ParticleEmitter::create(b.file);
        emitter->setPosition(place(e.x, e.y));
        emitter->setScale(sx);
        emitter->setScale(sy);
        this->*e.field = add(std::move(emitter), kBurstZ);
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
    fadeTo(HelloWorld::createScene());
}

void DressUpScene::restartgame(pf::Node*) {
    game::playEffect("Tap_Sound.mp3");
    pf::director().resume();
    fadeTo(DressUpScene::createScene());
}
