#include "screens/HelloWorld.h"

#include "app/SharedState.h"
#include "app/WayOnHint.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/ParticleEmitter.h"

namespace {

constexpr float kButtonInterval = 3.0f;

}  // namespace

bool HelloWorld::init() {
    if (!pf::Layer::init()) return false;
    listenForBackKey();
    readVisibleArea();
    listenForTouches();
    buildNodes();
    startMusic();
    schedule([this](float elapsed) { BtnAction(elapsed); }, kButtonInterval, "BtnAction");
    return true;
}

void HelloWorld::buildNodes() {
    bg = addSprite("mainscreen_bg_1.png", centre(), 0, "bg");

    std::unique_ptr<pf::ParticleEmitter> particles = pf::ParticleEmitter::create("bg.plist");
    particles->setPosition(at(384, 1000));
    particles->setName("particles");
    add(std::move(particles), 4);

    title = addSprite("tittle.png", at(370, 1200), 3, "title");
    title->runAction(pf::easeBounceOut(pf::moveTo(2.0, at(370, 777))));

    playBtn = addSprite("Main_PLAY_01.png", at(380, -150), 5, "playBtn");
    const pf::Animation pulse = pf::Animation::fromFormat("Main_PLAY_0%d.png", 1, 2, 0.5f, 2);
    playBtn->runAction(pf::repeatForever(pf::animate(pulse)));

    buildButtons();
    add(game::WayOnHint::create({[this] { return playBtn; }, nullptr}), game::WayOnHint::kZ);

    girl1 = addSprite("girl_1.png", at(171, -315), 1, "girl1");
    girl1->runAction(pf::easeBackIn(pf::moveTo(1.5, at(171, 315))));
    girl2 = addSprite("girl_2.png", at(388, -320), 2, "girl2");
    girl2->runAction(pf::easeBackIn(pf::moveTo(2.5, at(388, 320))));
    girl3 = addSprite("girl_3.png", at(594, -339), 1, "girl3");
    girl3->runAction(pf::easeBackIn(pf::moveTo(1.5, at(594, 339))));
}

// The two small buttons keep their absolute places near the bottom corners and are
// squeezed to 0.8 of the height.
void HelloWorld::buildButtons() {
    const float squeezed = static_cast<float>(0.8 * sy);
    moreGamesBtn = addSprite("more_games.png", {50, 70}, 10, "moreGamesBtn");
    moreGamesBtn->setScale(sx, squeezed);
    rateBtn = addSprite("rate.png", {530, 70}, 10, "rateBtn");
    rateBtn->setScale(sx, squeezed);
}

// With sound off, the menu keeps everything paused and starts no track.
void HelloWorld::startMusic() {
    pf::AudioPlayer& audio = pf::director().audio();
    if (MUSIC == 1) {
        audio.resumeAllEffects();
        audio.resumeBackgroundMusic();
        audio.playBackgroundMusic("news_intro.mp3", true);
    } else {
        audio.pauseAllEffects();
        audio.pauseBackgroundMusic();
    }
}

void HelloWorld::BtnAction(float /*elapsed*/) {
    playBtn->runAction(pf::easeBounceOut(pf::moveTo(2.0, at(380, 150))));
}
