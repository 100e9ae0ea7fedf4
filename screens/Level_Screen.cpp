#include "screens/Level_Screen.h"

#include "app/Sound.h"
#include "host/AdCall_Jni.h"
#include "platform/core/ParticleEmitter.h"
#include "screens/Select_Charcter.h"

bool Level_Screen::init() {
    if (!pf::Layer::init()) return false;
    // Asked for on every visit; the screen does not wait for it.
    AdCall_Jni::showFullScreenAd();
    listenForBackKey();
    listenForTouches();
    readVisibleArea();
    buildNodes();
    return true;
}

void Level_Screen::buildNodes() {
    bg = addSprite("levelscreen_bg.png", centre(), 0, "bg");

    std::unique_ptr<pf::ParticleEmitter> emitter = pf::ParticleEmitter::create("bg.plist");
    emitter->setPosition(at(384, 1000));
    emitter->setScale(sx, sy);
    emitter->setName("particles");
    particles = add(std::move(emitter), 0);

    backBtn = addSprite("back.png", at(70, 865), 0, "backBtn");
    spaTile = slideIn("levelscreen_spasection.png", at(-200, 658), at(193, 658), "spaTile");
    makeupTile =
        slideIn("levelscreen_makeupsection.png", at(1000, 557), at(597, 557), "makeupTile");
    dressupTile =
        slideIn("levelscreen_dressupsection.png", at(196, -200), at(196, 246), "dressupTile");
}

// All three tiles land together, 2 s after the screen was built.
pf::Sprite* Level_Screen::slideIn(const char* file, pf::Vec2 from, pf::Vec2 to, const char* name) {
    pf::Sprite* tile = addSprite(file, from, 0, name);
    tile->runAction(pf::easeBounceOut(pf::moveTo(2.0, to)));
    return tile;
}

void Level_Screen::clickedSound() {
    game::playEffect("Button.mp3");
}

void Level_Screen::Home() {
    pressPulse(backBtn);
    fadeTo(game::ScreenId::Characters);
}

// Each test on its own; a tile answers wherever it is, also while it slides in.
bool Level_Screen::onTouchBegan(pf::Touch& touch) {
    convertTouch(touch);
    if (hits(backBtn)) {
        clickedSound();
        Home();
    }
    const Tile tiles[] = {{spaTile, game::PlayScene::Spa},
                          {makeupTile, game::PlayScene::MakeUp},
                          {dressupTile, game::PlayScene::DressUp}};
    for (const Tile& tile : tiles) {
        if (hits(tile.node)) open(tile);
    }
    return true;
}

void Level_Screen::open(const Tile& tile) {
    clickedSound();
    pressPulse(tile.node);
    if (!game::playSceneBuilt(tile.opens)) {
        pf::log("%s is not in this build yet", game::playSceneName(tile.opens));
        return;
    }
    fadeTo(game::screenOf(tile.opens));
}

void Level_Screen::onTouchMoved(pf::Touch& touch) {
    convertTouch(touch);
}

void Level_Screen::onTouchEnded(pf::Touch& touch) {
    convertTouch(touch);
    logTouchPoint();
}

void Level_Screen::onKeyReleased(pf::KeyCode key) {
    if (isBackKey(key)) fadeTo(game::ScreenId::Characters);
}
