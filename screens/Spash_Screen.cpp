#include "screens/Spash_Screen.h"

#include "platform/core/ClippingNode.h"
#include "screens/HelloWorld.h"

namespace {

// The fill slides this far right, in absolute units whatever the screen's width.
constexpr float kFillTravel = 400.0f;
constexpr double kFillSeconds = 6.0;
constexpr double kHandOverSeconds = 8.0;

}  // namespace

bool Spash_Screen::init() {
    if (!pf::Scene::init()) return false;
    readVisibleArea();
    pf::log("visiablesize x: %f y: %f", visibleSize.width + visibleOrigin.x,
            visibleSize.height + visibleOrigin.y);

    splash = addSprite("SplashScreen.png", centre(), 1, "splash");
    barFrame = addSprite("Splash_Bar_1.png", at(384, 200), 1, "barFrame");
    buildBar();
    barFill->runAction(pf::moveBy(kFillSeconds, {kFillTravel, 0}));

    listenForTouches();
    runAction(pf::sequence(pf::delay(kHandOverSeconds), pf::callback([this] { handOver(); })));
    return true;
}

// The fill shows only through the clip shape's opaque pixels (threshold 0: any alpha).
void Spash_Screen::buildBar() {
    std::unique_ptr<pf::Sprite> shape = scaledSprite("Splash_Bar_Clip.png", at(384, 202));
    shape->setName("clipShape");
    clipShape = shape.get();
    std::unique_ptr<pf::ClippingNode> clipping = pf::ClippingNode::create(std::move(shape));
    clipping->setAlphaThreshold(0.0f);
    clipping->setPosition(0, 0);
    clipping->setName("clipper");
    clipper = add(std::move(clipping), 2);
    std::unique_ptr<pf::Sprite> fill =
        scaledSprite("Splash_Bar_2.png", {visibleSize.width / 2 - kFillTravel, sy * 198});
    fill->setName("barFill");
    barFill = clipper->add(std::move(fill), 0);
}

// Straight over, without a fade.
void Spash_Screen::handOver() {
    game::openScreen(game::ScreenId::MainMenu, 0.0f);
}

bool Spash_Screen::onTouchBegan(pf::Touch& touch) {
    convertTouch(touch);
    return true;
}

void Spash_Screen::onTouchMoved(pf::Touch& touch) {
    convertTouch(touch);
}

void Spash_Screen::onTouchEnded(pf::Touch& touch) {
    convertTouch(touch);
    logTouchPoint();
}
