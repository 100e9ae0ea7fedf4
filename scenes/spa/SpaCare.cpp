// The care tools of pages 5 and 6: tweezers for the stray hairs, the pimple remover,
// two cucumber slices for the eyes, and the steamer.
#include "app/Sound.h"
#include "platform/core/Actions.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/spa/SpaPlacement.h"
#include "scenes/spa/SpaScene.h"

namespace {

constexpr int kTweezers = 999;
constexpr int kPimpleRemover = 100;
constexpr int kCucumber1 = 11;
constexpr int kCucumber2 = 12;
constexpr int kSteamer = 13;

namespace spa = game::spa;

constexpr double kReturnSeconds = 0.3;
constexpr float kRemoverTilt = 30;

// A plucked hair flies off the top left of the screen, spinning.
constexpr float kHairFlightX = static_cast<float>(spa::kHairFlightTo.x);
constexpr float kHairFlightY = static_cast<float>(spa::kHairFlightTo.y);
constexpr double kHairFlightSeconds = 1.5;
constexpr double kHairSpinSeconds = 1.0;
constexpr float kHairSpinDegrees = 500;

constexpr double kPimplePopSeconds = 0.5;
constexpr float kWhiteStarsDelay = 5;
const char* const kWhiteStarsTimer = "ParticalWhiteStars";

}  // namespace

void SpaScene::pickCareTool() {
    if (n_.phase == 5) {
        if (hits(n_.tweezers)) {
            n_.tweezers->setLocalZOrder(spa::kDraggedZ);
            n_.selectedTool = kTweezers;
        }
        if (hits(n_.pimpleRemover)) {
            n_.pimpleRemover->setLocalZOrder(spa::kDraggedZ);
            n_.selectedTool = kPimpleRemover;
        }
    } else if (n_.phase == 6) {
        if (hits(n_.cucumber[1])) n_.selectedTool = kCucumber1;
        if (hits(n_.cucumber[2])) n_.selectedTool = kCucumber2;
        if (hits(n_.steamer)) {
            n_.steamer->setLocalZOrder(spa::kDraggedZ);
            n_.selectedTool = kSteamer;
        }
    }
}

bool SpaScene::moveCareTool() {
    switch (n_.selectedTool) {
        case kTweezers:
            pluck();
            return true;
        case kPimpleRemover:
            popPimples();
            return true;
        case kCucumber1:
            placeCucumber(1);
            return true;
        case kCucumber2:
            placeCucumber(2);
            return true;
        case kSteamer:
            steamFace();
            return true;
        default:
            return false;
    }
}

void SpaScene::pluck() {
    n_.tweezers->setPosition(offsetTouch(spa::kTweezersFromFinger));
    n_.tweezersTip->setPosition(offsetTouch(spa::kTweezersTipFromFinger));
    showClosedEyes(true);
    for (pf::Sprite* hair : n_.strayHairs) {
        if (!meet(n_.tweezersTip, hair)) continue;
        // A hair met again starts its flight afresh instead of piling up flights.
        hair->stopAllActions();
        hair->runAction(pf::moveTo(kHairFlightSeconds, {kHairFlightX, kHairFlightY}));
        hair->runAction(pf::rotateTo(kHairSpinSeconds, kHairSpinDegrees));
        loadparticals();
    }
}

void SpaScene::popPimples() {
    n_.pimpleRemover->setRotation(kRemoverTilt);
    n_.pimpleRemover->setPosition(offsetTouch(spa::kRemoverFromFinger));
    n_.removerTip->setPosition(offsetTouch(spa::kRemoverTipFromFinger));
    n_.eyes->setVisible(false);
    showClosedEyes(true);
    for (pf::Sprite* pimple : n_.pimples) {
        if (!meet(n_.removerTip, pimple)) continue;
        pimple->runAction(pf::scaleTo(kPimplePopSeconds, 0.0f));
        game::playEffect("Pimple Burst.mp3");
    }
}

// A slice that meets its eye lands there; both landed start the clock, once per scene.
void SpaScene::placeCucumber(int k) {
    pf::Sprite* cucumber = n_.cucumber[k];
    cucumber->setPosition(touchPoint);
    if (meet(cucumber, n_.eyeTarget[k])) {
        // Later moves over the eye land the slice again: only the first landing pops.
        if (n_.eyeTarget[k]->opacity() != 0) game::playEffect("Cucumber_Pop.mp3");
        if (k == 1) {
            flowerMethod1();
        } else {
            flowerMethod2();
        }
        cucumber->setVisible(false);
        n_.eyeTarget[k]->setOpacity(0);
    }
    const bool bothLanded = n_.eyeTarget[1]->opacity() == 0 && n_.eyeTarget[2]->opacity() == 0;
    if (bothLanded && !n_.clockRunning && n_.cucumbersUsed == 0) clockMethod();
}

// The white stars come five seconds after the first steamer move; only one request is
// kept waiting, and none once they have shown.
void SpaScene::steamFace() {
    n_.steamer->setPosition(touchPoint);
    n_.eyes->setVisible(false);
    showClosedEyes(true);
    if (n_.whiteStarsCount == 1 && !isScheduled(kWhiteStarsTimer)) {
        scheduleOnce([this](float elapsed) { ParticalWhiteStars(elapsed); }, kWhiteStarsDelay,
                     kWhiteStarsTimer);
    }
    n_.steam->setPosition(offsetTouch(spa::kSteamFromFinger));
    if (!n_.steam->isVisible()) n_.steam->resetSystem();
    n_.steam->setVisible(true);
}

bool SpaScene::releaseCareTool() {
    switch (n_.selectedTool) {
        case kTweezers:
            n_.eyes->setVisible(true);
            showClosedEyes(false);
            n_.tweezers->runAction(
                pf::easeSineIn(pf::moveTo(kReturnSeconds, place(spa::kTweezersOnPanel))));
            break;
        case kPimpleRemover:
            n_.eyes->setVisible(true);
            showClosedEyes(false);
            n_.pimpleRemover->setRotation(0);
            n_.pimpleRemover->runAction(
                pf::easeSineIn(pf::moveTo(kReturnSeconds, place(spa::kRemoverOnPanel))));
            break;
        case kCucumber1:
        case kCucumber2: {
            const int k = n_.selectedTool == kCucumber1 ? 1 : 2;
            n_.cucumber[k]->setPosition(place(spa::kCucumbersOnPanel[k - 1]));
            n_.cucumber[k]->setVisible(true);
            break;
        }
        case kSteamer:
            n_.steamer->setPosition(place(spa::kSteamerOnPanel));
            n_.steam->setVisible(false);
            n_.steam->stopEmitting();
            n_.eyes->setVisible(true);
            showClosedEyes(false);
            break;
        default:
            return false;
    }
    n_.selectedTool = 0;
    return true;
}
