// The tool panel's six pages, stepped by the next and previous buttons. A step slides the
// old page's tools out, the new page's in, parks the page masks, and on most steps resets
// the face canvas.
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <span>

#include "app/Sound.h"
#include "platform/core/Actions.h"
#include "scenes/spa/SpaPlacement.h"
#include "scenes/spa/SpaScene.h"

namespace {

// A node of the panel: which family, and its number within it (page or cucumber).
enum class Slot {
    Mask,
    Holder,
    Painter,
    Shower,
    Towel,
    Tweezers,
    PimpleRemover,
    CucumberTray,
    Cucumber,
    Steamer,
};

pf::Sprite* slotNode(const SpaWashPages& wash, const SpaCareTools& care, Slot slot, int i) {
    switch (slot) {
        case Slot::Mask:
            return wash.page(i).mask;
        case Slot::Holder:
            return wash.page(i).holder;
        case Slot::Painter:
            return wash.page(i).painter;
        case Slot::Shower:
            return wash.page(i).shower;
        case Slot::Towel:
            return wash.page(i).towel;
        case Slot::Tweezers:
            return care.tweezers;
        case Slot::PimpleRemover:
            return care.pimpleRemover;
        case Slot::CucumberTray:
            return care.cucumberTray;
        case Slot::Cucumber:
            return care.cucumber(i).whole;
        case Slot::Steamer:
            return care.steamer;
    }
    return nullptr;
}

bool isMask(Slot slot) {
    return slot == Slot::Mask;
}

// A node of a page and where it stands while the page is shown. Leaving, it keeps its
// height and goes to the left (x -500) or to the right.
struct PanelPlace {
    Slot slot;
    int i;
    game::DesignPoint at;
};

namespace spa = game::spa;

// clang-format off
constexpr PanelPlace kPage1[] = {
    {Slot::Mask, 1, spa::kSoapMask.at}, {Slot::Holder, 1, spa::kSoapDish.at},
    {Slot::Painter, 1, spa::kSoap.at}, {Slot::Shower, 1, spa::kShowerOnPanel}, {Slot::Towel, 1, spa::kTowelOnPanel},
};
template <int Page>
constexpr PanelPlace kLotionPage[] = {
    {Slot::Mask, Page, spa::kLotionMasks[Page - 2].at}, {Slot::Holder, Page, spa::kLotionBottleOnPanel},
    {Slot::Painter, Page, spa::kLotionApplierOnPanel}, {Slot::Shower, Page, spa::kShowerOnPanel},
    {Slot::Towel, Page, spa::kTowelOnPanel},
};
constexpr PanelPlace kPage5[] = {{Slot::Tweezers, 0, spa::kTweezersOnPanel}, {Slot::PimpleRemover, 0, spa::kRemoverOnPanel}};
constexpr PanelPlace kPage6[] = {
    {Slot::CucumberTray, 0, spa::kTrayOnPanel}, {Slot::Cucumber, 1, spa::kCucumbersOnPanel[0]},
    {Slot::Cucumber, 2, spa::kCucumbersOnPanel[1]}, {Slot::Steamer, 0, spa::kSteamerOnPanel},
};
// clang-format on
const std::span<const PanelPlace> kPanelPages[] = {
    {}, kPage1, kLotionPage<2>, kLotionPage<3>, kLotionPage<4>, kPage5, kPage6,
};

constexpr double kLeftX = spa::kParkedLeftX;
constexpr double kRightX = spa::kWaitingX;
constexpr double kFarRightX = spa::kWaitingFarX;
constexpr double kMaskRightX = spa::kMaskParkedRightX;

constexpr std::uint8_t kDimmed = 100;
constexpr std::uint8_t kFull = 255;
constexpr int kLastPageIndex = SpaPanel::kPageCount - 1;
constexpr double kSlideSeconds = 0.5;
constexpr double kWobbleSeconds = 0.1;
constexpr double kWobbleSquash = 0.7;

}  // namespace

// One step of the panel: the page that leaves and where to, the page that comes in, and
// whether the face canvas is reset after it.
struct SpaScene::Transition {
    const char* name;
    int from, to;     // pages 1 to 6
    double outX;      // where the leaving page's tools go
    double outMaskX;  // where its mask is parked
    bool resetsCanvas;
};

namespace {

// clang-format off
constexpr SpaScene::Transition kTransitions[] = {
    {"Remove_Phase_1", 1, 2, kLeftX, kLeftX, true},
    {"Remove_Phase_2", 2, 3, kLeftX, kLeftX, true},
    {"Remove_Phase_3", 3, 4, kLeftX, kLeftX, true},
    {"Remove_Phase_3_1", 4, 5, kLeftX, kLeftX, false},
    {"Remove_Phase_4", 5, 6, kLeftX, kLeftX, false},
    {"Return_Phase_1", 2, 1, kRightX, kMaskRightX, true},
    {"Return_Phase_2", 3, 2, kRightX, kMaskRightX, true},
    {"Return_Phase_3", 4, 3, kFarRightX, kLeftX, true},
    {"Return_Phase_3_1", 5, 4, kFarRightX, kLeftX, true},
    {"Return_Phase_4", 6, 5, kRightX, kLeftX, true},
};
// clang-format on

const SpaScene::Transition* transitionOf(int from, int to) {
    for (const SpaScene::Transition& t : kTransitions) {
        if (t.from == from && t.to == to) return &t;
    }
    return nullptr;
}

}  // namespace

void SpaScene::buildPager() {
    panel_.pages = game::Pager({.first = 0,
                                .last = kLastPageIndex,
                                .start = 0,
                                .back = panel_.prevButton,
                                .forward = panel_.nextButton,
                                .dimmed = kDimmed,
                                .full = kFull});
}

void SpaScene::wobble(pf::Node* button) const {
    const auto squashed = [](float s) { return static_cast<float>(kWobbleSquash * s); };
    button->runAction(pf::sequence(pf::scaleTo(kWobbleSeconds, squashed(sx), sy),
                                   pf::scaleTo(kWobbleSeconds, sx, squashed(sy)),
                                   pf::scaleTo(kWobbleSeconds, squashed(sx), sy),
                                   pf::scaleTo(kWobbleSeconds, sx, squashed(sy)),
                                   pf::scaleTo(kWobbleSeconds, sx, squashed(sy)),
                                   pf::scaleTo(kWobbleSeconds, sx, sy)));
}

// A press beyond either end still wobbles and logs the index it asked for, then nothing.
void SpaScene::pressNext() {
    const game::Pager::Step step = panel_.pages.forward();
    wobble(panel_.nextButton);
    pf::log("Next : %d", step.attempted);
    if (step.moved) runTransition(step.from + 1, step.to + 1);
}

void SpaScene::pressPrev() {
    const game::Pager::Step step = panel_.pages.back();
    wobble(panel_.prevButton);
    pf::log("Next : %d", step.attempted);
    if (step.moved) runTransition(step.from + 1, step.to + 1);
}

void SpaScene::runTransition(int from, int to) {
    const Transition* t = transitionOf(from, to);
    if (t == nullptr) return;
    panel_.phase = to;
    run(*t);
    if (t->resetsCanvas) clearTexture();
    panel_.pages.showEnds();
    game::playEffect("Tap_Sound.mp3");
}

// Masks are set at once and emptied; every tool slides for half a second.
void SpaScene::run(const Transition& t) {
    const bool touchesCucumbers = t.from == 6 || t.to == 6;
    if (touchesCucumbers && care_.cucumbersUsed == 1) {
        care_.cucumber(1).whole->setScale(0);
        care_.cucumber(2).whole->setScale(0);
    }
    const auto put = [this](const PanelPlace& to, double x) {
        pf::Sprite* node = slotNode(wash_, care_, to.slot, to.i);
        if (isMask(to.slot)) {
            node->setPosition(place(x, to.at.y));
            node->setOpacity(0);
        } else {
            node->runAction(pf::moveTo(kSlideSeconds, place(x, to.at.y)));
        }
    };
    for (const PanelPlace& leaving : kPanelPages[t.from]) {
        put(leaving, isMask(leaving.slot) ? t.outMaskX : t.outX);
    }
    for (const PanelPlace& coming : kPanelPages[t.to]) put(coming, coming.at.x);
}

void SpaScene::Remove_Phase_1() {
    run(*transitionOf(1, 2));
}
void SpaScene::Remove_Phase_2() {
    run(*transitionOf(2, 3));
}
void SpaScene::Remove_Phase_3() {
    run(*transitionOf(3, 4));
}
void SpaScene::Remove_Phase_3_1() {
    run(*transitionOf(4, 5));
}
void SpaScene::Remove_Phase_4() {
    run(*transitionOf(5, 6));
}
void SpaScene::Return_Phase_1() {
    run(*transitionOf(2, 1));
}
void SpaScene::Return_Phase_2() {
    run(*transitionOf(3, 2));
}
void SpaScene::Return_Phase_3() {
    run(*transitionOf(4, 3));
}
void SpaScene::Return_Phase_3_1() {
    run(*transitionOf(5, 4));
}
void SpaScene::Return_Phase_4() {
    run(*transitionOf(6, 5));
}
