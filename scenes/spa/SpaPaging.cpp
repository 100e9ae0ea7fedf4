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

using State = SpaScene::State;

namespace {

// A node of the panel: which family, and its number within it (page or lotion).
enum class Slot {
    SoapMask,
    SoapDish,
    Soap,
    Shower,
    Towel,
    LotionMask,
    LotionBottle,
    LotionApplier,
    Tweezers,
    PimpleRemover,
    CucumberTray,
    Cucumber,
    Steamer,
};

pf::Sprite* slotNode(const State& n, Slot slot, int i) {
    switch (slot) {
        case Slot::SoapMask:
            return n.soapMask;
        case Slot::SoapDish:
            return n.soapDish;
        case Slot::Soap:
            return n.soap;
        case Slot::Shower:
            return n.shower[i];
        case Slot::Towel:
            return n.towel[i];
        case Slot::LotionMask:
            return n.lotionMask[i];
        case Slot::LotionBottle:
            return n.lotionBottle[i];
        case Slot::LotionApplier:
            return n.lotionApplier[i];
        case Slot::Tweezers:
            return n.tweezers;
        case Slot::PimpleRemover:
            return n.pimpleRemover;
        case Slot::CucumberTray:
            return n.cucumberTray;
        case Slot::Cucumber:
            return n.cucumber[i];
        case Slot::Steamer:
            return n.steamer;
    }
    return nullptr;
}

bool isMask(Slot slot) {
    return slot == Slot::SoapMask || slot == Slot::LotionMask;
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
    {Slot::SoapMask, 0, spa::kSoapMask.at}, {Slot::SoapDish, 0, spa::kSoapDish.at},
    {Slot::Soap, 0, spa::kSoap.at}, {Slot::Shower, 1, spa::kShowerOnPanel}, {Slot::Towel, 1, spa::kTowelOnPanel},
};
template <int Page>
constexpr PanelPlace kLotionPage[] = {
    {Slot::LotionMask, Page - 1, spa::kLotionMasks[Page - 2].at}, {Slot::LotionBottle, Page - 1, spa::kLotionBottleOnPanel},
    {Slot::LotionApplier, Page - 1, spa::kLotionApplierOnPanel}, {Slot::Shower, Page, spa::kShowerOnPanel},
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
constexpr int kLastPageIndex = 5;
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
    n_.pages = game::Pager({.first = 0,
                            .last = kLastPageIndex,
                            .start = 0,
                            .back = n_.prevButton,
                            .forward = n_.nextButton,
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
    const game::Pager::Step step = n_.pages.forward();
    wobble(n_.nextButton);
    pf::log("Next : %d", step.attempted);
    if (step.moved) runTransition(step.from + 1, step.to + 1);
}

void SpaScene::pressPrev() {
    const game::Pager::Step step = n_.pages.back();
    wobble(n_.prevButton);
    pf::log("Next : %d", step.attempted);
    if (step.moved) runTransition(step.from + 1, step.to + 1);
}

void SpaScene::runTransition(int from, int to) {
    const Transition* t = transitionOf(from, to);
    if (t == nullptr) return;
    n_.phase = to;
    run(*t);
    if (t->resetsCanvas) clearTexture();
    n_.pages.showEnds();
    game::playEffect("Tap_Sound.mp3");
}

// Masks are set at once and emptied; every tool slides for half a second.
void SpaScene::run(const Transition& t) {
    const bool touchesCucumbers = t.from == 6 || t.to == 6;
    if (touchesCucumbers && n_.cucumbersUsed == 1) {
        n_.cucumber[1]->setScale(0);
        n_.cucumber[2]->setScale(0);
    }
    const auto put = [this](const PanelPlace& to, double x) {
        pf::Sprite* node = slotNode(n_, to.slot, to.i);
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
