#include "screens/Select_Charcter.h"

#include <cmath>

#include "app/SharedState.h"
#include "app/Sound.h"
#include "platform/core/ParticleEmitter.h"
#include "screens/HelloWorld.h"
#include "screens/Level_Screen.h"

namespace {

constexpr float kButtonInterval = 2.5f;

}  // namespace

bool Select_Charcter::init() {
    if (!pf::Layer::init()) return false;
    listenForBackKey();
    listenForTouches();
    readVisibleArea();
    BRIDGE_CHAR_1 = 0;
    BRIDGE_CHAR_2 = 0;
    BRIDGE_CHAR_3 = 0;
    buildNodes();
    schedule([this](float elapsed) { BtnAction(elapsed); }, kButtonInterval, "BtnAction");
    return true;
}

void Select_Charcter::buildNodes() {
    bg = addSprite("choose_character_bg.png", centre(), 0, "bg");

    std::unique_ptr<pf::ParticleEmitter> emitter = pf::ParticleEmitter::create("bg.plist");
    emitter->setPosition(at(384, 1000));
    emitter->setScale(sx, sy);
    emitter->setName("particles");
    particles = add(std::move(emitter), 2);

    title = addSprite("Chooose-Your-Character.png", at(384, 865), 0, "title");
    backBtn = addSprite("back.png", at(70, 865), 0, "backBtn");

    dolly = addSprite("dolly.png", at(144, -424), 0, "dolly");
    dolly->runAction(pf::easeBackIn(pf::moveTo(1.5, at(144, 414))));
    pinky = addSprite("pinky.png", at(405, -393), 1, "pinky");
    pinky->runAction(pf::easeBackIn(pf::moveTo(2.0, at(405, 393))));
    sweety = addSprite("sweety.png", at(620, -425), 0, "sweety");
    sweety->runAction(pf::easeBackIn(pf::moveTo(2.5, at(620, 425))));

    // Below the screen until BtnAction brings them up.
    dollyBtn = addSprite("dolly_btn.png", at(158, -50), 5, "dollyBtn");
    pinkyBtn = addSprite("pinky_btn.png", at(378, -50), 5, "pinkyBtn");
    sweetyBtn = addSprite("sweety_btn.png", at(606, -50), 5, "sweetyBtn");
}

void Select_Charcter::BtnAction(float /*elapsed*/) {
    dollyBtn->runAction(pf::easeBounceOut(pf::moveTo(1.0, at(158, 503))));
    pinkyBtn->runAction(pf::easeBounceOut(pf::moveTo(1.5, at(378, 473))));
    sweetyBtn->runAction(pf::easeBounceOut(pf::moveTo(2.0, at(606, 501))));
}

void Select_Charcter::clickedSound() {
    game::playEffect("Button.mp3");
}

void Select_Charcter::Home() {
    pressPulse(backBtn);
    fadeTo(game::ScreenId::MainMenu);
}

// Each name button is tested on its own: a touch where two overlap chooses both. A girl's
// figure chooses her as her name does; a touch on her figure and her name chooses her once.
bool Select_Charcter::onTouchBegan(pf::Touch& touch) {
    convertTouch(touch);
    if (hits(backBtn)) {
        clickedSound();
        Home();
    }
    const Choice choices[] = {{dolly, dollyBtn, &BRIDGE_CHAR_1},
                              {pinky, pinkyBtn, &BRIDGE_CHAR_2},
                              {sweety, sweetyBtn, &BRIDGE_CHAR_3}};
    const Choice* tapped = tappedFigure(choices);
    for (const Choice& choice : choices) {
        if (hits(choice.button) || &choice == tapped) choose(choice);
    }
    return true;
}

// The figures' boxes overlap where their art leaves room: a touch there goes to the girl
// whose middle is nearest the finger.
const Select_Charcter::Choice* Select_Charcter::tappedFigure(const Choices& choices) const {
    const Choice* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const Choice& choice : choices) {
        if (!hits(choice.figure)) continue;
        const float distance = std::abs(choice.figure->position().x - touchPoint.x);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = &choice;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Select_Charcter::choose(const Choice& choice) {
    clickedSound();
    pressPulse(choice.button);
    *choice.chosen = 1;
    fadeTo(game::ScreenId::Sections);
}

void Select_Charcter::onTouchMoved(pf::Touch& touch) {
    convertTouch(touch);
}

void Select_Charcter::onTouchEnded(pf::Touch& touch) {
    convertTouch(touch);
    logTouchPoint();
}

void Select_Charcter::onKeyReleased(pf::KeyCode key) {
    if (isBackKey(key)) fadeTo(game::ScreenId::MainMenu);
}
