// The care tools of pages 5 and 6: tweezers for the stray hairs, the pimple remover,
// two cucumber slices for the eyes, and the steamer.
#include "app/Sound.h"
#include "platform/core/Actions.h"
#include "platform/core/ParticleEmitter.h"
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
    if (panel_.phase == 5) {
        if (hits(care_.tweezers)) {
            care_.tweezers->setLocalZOrder(spa::kDraggedZ);
            selectedTool_ = kTweezers;
        }
        if (hits(care_.pimpleRemover)) {
            care_.pimpleRemover->setLocalZOrder(spa::kDraggedZ);
            selectedTool_ = kPimpleRemover;
        }
    } else if (panel_.phase == 6) {
        if (hits(care_.cucumber(1).whole)) selectedTool_ = kCucumber1;
        if (hits(care_.cucumber(2).whole)) selectedTool_ = kCucumber2;
        if (hits(care_.steamer)) {
            care_.steamer->setLocalZOrder(spa::kDraggedZ);
            selectedTool_ = kSteamer;
        }
    }
}

bool SpaScene::moveCareTool() {
    switch (selectedTool_) {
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
    care_.tweezers->setPosition(offsetTouch(spa::kTweezersFromFinger));
    care_.tweezersTip->setPosition(offsetTouch(spa::kTweezersTipFromFinger));
    face_.showClosedEyes(true);
    for (pf::Sprite* hair : face_.strayHairs) {
        if (!meet(care_.tweezersTip, hair)) continue;
        // A hair met again starts its flight afresh instead of piling up flights.
        hair->stopAllActions();
        hair->runAction(pf::moveTo(kHairFlightSeconds, {kHairFlightX, kHairFlightY}));
        hair->runAction(pf::rotateTo(kHairSpinSeconds, kHairSpinDegrees));
        loadparticals();
    }
}

void SpaScene::popPimples() {
    care_.pimpleRemover->setRotation(kRemoverTilt);
    care_.pimpleRemover->setPosition(offsetTouch(spa::kRemoverFromFinger));
    care_.removerTip->setPosition(offsetTouch(spa::kRemoverTipFromFinger));
    face_.eyes->setVisible(false);
    face_.showClosedEyes(true);
    for (pf::Sprite* pimple : face_.pimples) {
        if (!meet(care_.removerTip, pimple)) continue;
        pimple->runAction(pf::scaleTo(kPimplePopSeconds, 0.0f));
        game::playEffect("Pimple Burst.mp3");
    }
}

// A slice that meets its eye lands there; both landed start the clock, once per scene.
void SpaScene::placeCucumber(int k) {
    pf::Sprite* cucumber = care_.cucumber(k).whole;
    cucumber->setPosition(touchPoint);
    if (meet(cucumber, care_.cucumber(k).eyeTarget)) {
        // Later moves over the eye land the slice again: only the first landing pops.
        if (care_.cucumber(k).eyeTarget->opacity() != 0) game::playEffect("Cucumber_Pop.mp3");
        if (k == 1) {
            flowerMethod1();
        } else {
            flowerMethod2();
        }
        cucumber->setVisible(false);
        care_.cucumber(k).eyeTarget->setOpacity(0);
    }
    const bool bothLanded =
        care_.cucumber(1).eyeTarget->opacity() == 0 && care_.cucumber(2).eyeTarget->opacity() == 0;
    if (bothLanded && !care_.clockRunning && care_.cucumbersUsed == 0) clockMethod();
}

// The white stars come five seconds after the first steamer move; only one request is
// kept waiting, and none once they have shown.
void SpaScene::steamFace() {
    care_.steamer->setPosition(touchPoint);
    face_.eyes->setVisible(false);
    face_.showClosedEyes(true);
    if (rewards_.whiteStarsCount == 1 && !isScheduled(kWhiteStarsTimer)) {
        scheduleOnce([this](float elapsed) { ParticalWhiteStars(elapsed); }, kWhiteStarsDelay,
                     kWhiteStarsTimer);
    }
    care_.steam->setPosition(offsetTouch(spa::kSteamFromFinger));
    if (!care_.steam->isVisible()) care_.steam->resetSystem();
    care_.steam->setVisible(true);
}

bool SpaScene::releaseCareTool() {
    switch (selectedTool_) {
        case kTweezers:
            face_.eyes->setVisible(true);
            face_.showClosedEyes(false);
            care_.tweezers->runAction(
                pf::easeSineIn(pf::moveTo(kReturnSeconds, place(spa::kTweezersOnPanel))));
            break;
        case kPimpleRemover:
            face_.eyes->setVisible(true);
            face_.showClosedEyes(false);
            care_.pimpleRemover->setRotation(0);
            care_.pimpleRemover->runAction(
                pf::easeSineIn(pf::moveTo(kReturnSeconds, place(spa::kRemoverOnPanel))));
            break;
        case kCucumber1:
        case kCucumber2: {
            const int k = selectedTool_ == kCucumber1 ? 1 : 2;
            care_.cucumber(k).whole->setPosition(place(spa::kCucumbersOnPanel[k - 1]));
            care_.cucumber(k).whole->setVisible(true);
            break;
        }
        case kSteamer:
            care_.steamer->setPosition(place(spa::kSteamerOnPanel));
            care_.steam->setVisible(false);
            care_.steam->stopEmitting();
            face_.eyes->setVisible(true);
            face_.showClosedEyes(false);
            break;
        default:
            return false;
    }
    selectedTool_ = 0;
    return true;
}
