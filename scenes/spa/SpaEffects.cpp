// The spa's rewards (particle bursts and sounds), the tweezers' pinch, the cucumber clock,
// the touch dispatch and the ways out of the scene.
#include "app/SharedState.h"
#include "app/Sound.h"
#include "host/AdCall_Jni.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Actions.h"
#include "platform/core/Animation.h"
#include "platform/core/ParticleEmitter.h"
#include "scenes/spa/SpaPlacement.h"
#include "scenes/spa/SpaScene.h"

namespace {

namespace spa = game::spa;

constexpr double kClockSeconds = 5;
constexpr float kClockTurn = 360;
constexpr double kSliceFallSeconds = 1;
constexpr float kParkedFar = static_cast<float>(spa::kLandedParked);
constexpr float kPinchFrameSeconds = 0.1f;
// The clock has run out; the steam has worked.
constexpr const char* kChimeSound = "Soft_Chime.mp3";

}  // namespace

// --- touches ---

bool SpaScene::onTouchBegan(pf::Touch& touch) {
    convertTouch(touch);
    if (hits(panel_.nextButton)) pressNext();
    if (hits(panel_.prevButton)) pressPrev();
    if (panel_.phase >= 1 && panel_.phase <= SpaWashPages::kPages) {
        pickWashingTool(panel_.phase);
    } else {
        pickCareTool();
    }
    return true;
}

void SpaScene::onTouchMoved(pf::Touch& touch) {
    convertTouch(touch);
    if (!moveWashingTool()) moveCareTool();
}

void SpaScene::onTouchEnded(pf::Touch& touch) {
    convertTouch(touch);
    pf::log("X==>%f,Y==%f", touchPoint.x, touchPoint.y);
    releaseHeldTool();
}

// A touch taken away (the window lost, the system's gesture) puts the tool back as a
// release does, so a shower cannot go on sounding with no finger on it.
void SpaScene::onTouchCancelled(pf::Touch&) {
    releaseHeldTool();
}

void SpaScene::releaseHeldTool() {
    if (!releaseWashingTool()) releaseCareTool();
}

// A looping shower or scrub must not outlive the scene (a back key with the finger still down).
void SpaScene::onExit() {
    for (int p = 1; p <= SpaWashPages::kPages; ++p) stopShowerSound(p);
    stopScrubSound();
    game::Screen<SpaScene>::onExit();
}

void SpaScene::onKeyReleased(pf::KeyCode key) {
    if (isBackKey(key)) fadeTo(game::ScreenId::Sections);
}

// --- rewards ---

pf::ParticleEmitter* SpaScene::burst(const char* file, game::DesignPoint at) {
    // The uniform scale ends at sy (sx is set first, then sy).
    return game::addBurst(*this, file, place(at), sy, spa::kBurstZ);
}

void SpaScene::Show_Face_Part() {
    game::playEffect("CleanSound.mp3");
    rewards_.cleanFace = burst(spa::kCleanFaceParticles, spa::kCleanFaceAt);
}

void SpaScene::ParticalCleanStars() {
    rewards_.cleanStars = burst(spa::kCleanStarsParticles, spa::kStarsAt);
}

void SpaScene::ParticalWhiteStars(float) {
    if (rewards_.whiteStarsCount == 1) {
        rewards_.whiteStars = burst(spa::kWhiteStarsParticles, spa::kStarsAt);
        game::playEffect(kChimeSound);
    }
    rewards_.whiteStarsCount += 1;
}

void SpaScene::loadparticals() {
    pf::Animation pinch;
    pinch.frames = {spa::kTweezersClosed.image, spa::kTweezers.image};
    pinch.delayPerFrame = kPinchFrameSeconds;
    rewards_.tweezersAnimate = care_.tweezers->runAction(pf::animate(pinch));
    game::playEffect("Twizzer.mp3");
}

void SpaScene::Water_Remove() {
    for (pf::Sprite* drop : face_.waterDrops) drop->setOpacity(0);
}

// --- the cucumber clock ---

// The scene's own listeners rest for the five seconds; the toolbar, a child, keeps going.
void SpaScene::clockMethod() {
    care_.clockRunning = true;
    pauseListeners();
    care_.watchFace->setVisible(true);
    care_.watchHand->setVisible(true);
    care_.watchHand->runAction(pf::sequence(pf::rotateBy(kClockSeconds, kClockTurn),
                                            pf::callback([this] { flowerRemove(); })));
}

void SpaScene::flowerRemove() {
    game::playEffect(kChimeSound);
    resumeListeners();
    care_.watchFace->setVisible(false);
    care_.watchHand->setVisible(false);
    for (int k = 1; k <= 2; ++k) {
        pf::Sprite* slice = care_.cucumber(k).slice;
        const pf::Vec2 below(slice->position().x, place(0, spa::kSliceFallY).y);
        slice->runAction(pf::easeSineIn(pf::moveTo(kSliceFallSeconds, below)));
    }
    care_.cucumber(1).whole->setVisible(true);
    care_.cucumber(2).whole->setVisible(true);
    for (int k = 1; k <= 2; ++k) {
        const pf::Vec2 below = place(spa::kCucumbersAfterClock[k - 1]);
        care_.cucumber(k).whole->setPosition(below.x,
                                             below.y - static_cast<float>(spa::kAfterClockRawDrop));
    }
    selectedTool_ = 0;
    care_.cucumbersUsed = 1;
    care_.clockRunning = false;
}

void SpaScene::flowerMethod1() {
    showSliceOnEye(1);
}

void SpaScene::flowerMethod2() {
    showSliceOnEye(2);
}

// The slice shows on the eye; the cucumber it came from shrinks away, parked far off.
void SpaScene::showSliceOnEye(int k) {
    SpaCucumber& cucumber = care_.cucumber(k);
    cucumber.slice->setVisible(true);
    cucumber.whole->setScale(0);
    cucumber.whole->setPosition(kParkedFar, kParkedFar);
}

// --- toolbar and exits ---

namespace {
using A = game::ToolbarAction;
// clang-format off
constexpr game::ToolbarItem<SpaScene> kToolbarItems[] = {
    {A::Next, &SpaScene::Next_MakeUp},
};
// clang-format on
}  // namespace

void SpaScene::buildToolbar() {
    toolbar_.build(*this, game::kSpaToolbar, sx, sy, visibleSize,
                   game::Toolbar::callsOn(*this, kToolbarItems));
    hint_ = toolbar_.addWayOnHint(*this,
                                  [this] { return panel_.pages.index() >= panel_.pages.last(); });
}

void SpaScene::settings_Action(pf::Node*) {
    toolbar_.settingsAction();
}

void SpaScene::IsSound(pf::Node*) {
    toolbar_.toggleSound();
}

void SpaScene::HomeMethod(pf::Node*) {
    toolbar_.goHome();
}

void SpaScene::restartgame(pf::Node*) {
    toolbar_.restart();
}

// The advertisement first; the tap follows the change. While the makeup table is not in
// the game the spa stays, and says so (openScreen).
void SpaScene::Next_MakeUp(pf::Node*) {
    AdCall_Jni::showFullScreenAd();
    fadeTo(game::ScreenId::MakeUp);
    game::playEffect("Tap_Sound.mp3");
}
