// The spa's rewards (particle bursts and sounds), the tweezers' pinch, the cucumber clock,
// the touch dispatch and the ways out of the scene.
#include "app/SharedState.h"
#include "app/Sound.h"
#include "host/AdCall_Jni.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Actions.h"
#include "platform/core/Animation.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/spa/SpaScene.h"

namespace {

constexpr int kBurstZ = 100;
constexpr double kClockSeconds = 5;
constexpr float kClockTurn = 360;
constexpr double kSliceFallSeconds = 1;
constexpr double kSliceFallY = -600;
constexpr float kParkedFar = 10000;
constexpr float kPinchFrameSeconds = 0.1f;
// The clock has run out; the steam has worked.
constexpr const char* kChimeSound = "Soft_Chime.mp3";

}  // namespace

// --- touches ---

bool SpaScene::onTouchBegan(pf::Touch& touch) {
    convertTouch(touch);
    if (hits(n_.nextButton)) pressNext();
    if (hits(n_.prevButton)) pressPrev();
    if (n_.phase >= 1 && n_.phase <= kWashPages) {
        pickWashingTool(n_.phase);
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
    for (int p = 1; p <= kWashPages; ++p) stopShowerSound(p);
    stopScrubSound();
    game::Screen<SpaScene>::onExit();
}

void SpaScene::onKeyReleased(pf::KeyCode key) {
    if (isBackKey(key)) fadeTo(game::ScreenId::Sections);
}

// --- rewards ---

pf::ParticleEmitter* SpaScene::burst(const char* file, double x, double y) {
    // The uniform scale ends at sy (sx is set first, then sy).
    return game::addBurst(*this, file, place(x, y), sy, kBurstZ);
}

void SpaScene::Show_Face_Part() {
    game::playEffect("CleanSound.mp3");
    n_.cleanFace = burst("Clean_Face.plist", 384, 550);
}

void SpaScene::ParticalCleanStars() {
    n_.cleanStars = burst("Clean Stars.plist", 384, 490);
}

void SpaScene::ParticalWhiteStars(float) {
    if (n_.whiteStarsCount == 1) {
        n_.whiteStars = burst("White Stars.plist", 384, 490);
        game::playEffect(kChimeSound);
    }
    n_.whiteStarsCount += 1;
}

void SpaScene::loadparticals() {
    pf::Animation pinch;
    pinch.frames = {"spasection_twizzer_close.png", "spasection_twizzer_open.png"};
    pinch.delayPerFrame = kPinchFrameSeconds;
    n_.tweezersAnimate = n_.tweezers->runAction(pf::animate(pinch));
    game::playEffect("Twizzer.mp3");
}

void SpaScene::Water_Remove() {
    for (pf::Sprite* drop : n_.waterDrops) drop->setOpacity(0);
}

// --- the cucumber clock ---

// The scene's own listeners rest for the five seconds; the toolbar, a child, keeps going.
void SpaScene::clockMethod() {
    n_.clockRunning = true;
    pauseListeners();
    n_.watchFace->setVisible(true);
    n_.watchHand->setVisible(true);
    n_.watchHand->runAction(pf::sequence(pf::rotateBy(kClockSeconds, kClockTurn),
                                         pf::callback([this] { flowerRemove(); })));
}

void SpaScene::flowerRemove() {
    game::playEffect(kChimeSound);
    resumeListeners();
    n_.watchFace->setVisible(false);
    n_.watchHand->setVisible(false);
    for (int k = 1; k <= 2; ++k) {
        pf::Sprite* slice = n_.cucumberSlice[k];
        const pf::Vec2 below(slice->position().x, place(0, kSliceFallY).y);
        slice->runAction(pf::easeSineIn(pf::moveTo(kSliceFallSeconds, below)));
    }
    n_.cucumber[1]->setVisible(true);
    n_.cucumber[2]->setVisible(true);
    n_.cucumber[1]->setPosition(place(215, 0).x, place(0, 100).y - 1000);
    n_.cucumber[2]->setPosition(place(245, 0).x, place(0, 80).y - 1000);
    n_.selectedTool = 0;
    n_.cucumbersUsed = 1;
    n_.clockRunning = false;
}

void SpaScene::flowerMethod1() {
    n_.cucumberSlice[1]->setVisible(true);
    n_.cucumber[1]->setScale(0);
    n_.cucumber[1]->setPosition(kParkedFar, kParkedFar);
}

void SpaScene::flowerMethod2() {
    n_.cucumberSlice[2]->setVisible(true);
    n_.cucumber[2]->setScale(0);
    n_.cucumber[2]->setPosition(kParkedFar, kParkedFar);
}

// --- toolbar and exits ---

namespace {
using A = game::ToolbarAction;
// clang-format off
constexpr game::ToolbarItem<SpaScene> kToolbarItems[] = {
    {A::Settings, &SpaScene::settings_Action},
    {A::Home, &SpaScene::HomeMethod},
    {A::Sound, &SpaScene::IsSound},
    {A::Restart, &SpaScene::restartgame},
    {A::Next, &SpaScene::Next_MakeUp},
};
// clang-format on
}  // namespace

void SpaScene::buildToolbar() {
    toolbar_.build(*this, game::kSpaToolbar, sx, sy, visibleSize,
                   game::Toolbar::callsOn(*this, kToolbarItems));
    hint_ = toolbar_.addWayOnHint(*this, [this] { return n_.pages.index() >= n_.pages.last(); });
}

void SpaScene::settings_Action(pf::Node*) {
    toolbar_.settingsAction();
}

void SpaScene::IsSound(pf::Node*) {
    toolbar_.toggleSound();
}

void SpaScene::HomeMethod(pf::Node*) {
    game::playEffect("Tap_Sound.mp3");
    fadeTo(game::ScreenId::MainMenu);
}

void SpaScene::restartgame(pf::Node*) {
    game::playEffect("Tap_Sound.mp3");
    pf::director().resume();
    fadeTo(game::ScreenId::Spa);
}

// The advertisement first; the tap follows the change. While the makeup table is not in
// the game the spa stays, and says so (openScreen).
void SpaScene::Next_MakeUp(pf::Node*) {
    AdCall_Jni::showFullScreenAd();
    fadeTo(game::ScreenId::MakeUp);
    game::playEffect("Tap_Sound.mp3");
}
