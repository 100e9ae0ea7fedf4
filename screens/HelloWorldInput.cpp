#include "app/Sound.h"
#include "host/AdCall_Jni.h"
#include "screens/HelloWorld.h"

namespace {

constexpr float kToCharactersSeconds = 2.0f;

}  // namespace

// Each button is tested on its own: one touch may press several.
bool HelloWorld::onTouchBegan(pf::Touch& touch) {
    convertTouch(touch);
    if (hits(n_.playBtn)) {
        game::playEffect("Button Tap.wav");
        pressPlay();
        fadeTo(game::ScreenId::Characters, kToCharactersSeconds);
    }
    if (hits(n_.moreGamesBtn)) {
        game::playEffect("Button Tap.wav");
        AdCall_Jni::MoreGame();
    }
    if (hits(n_.rateBtn)) {
        game::playEffect("Button Tap.wav");
        AdCall_Jni::RateGame();
    }
    return true;
}

// The play button wobbles: squeezed across, then down, three times, and back to size.
void HelloWorld::pressPlay() {
    const float narrowX = static_cast<float>(0.7 * sx);
    const float narrowY = static_cast<float>(0.7 * sy);
    n_.playBtn->runAction(pf::sequence(pf::scaleTo(0.1, narrowX, sy), pf::scaleTo(0.1, sx, narrowY),
                                       pf::scaleTo(0.1, narrowX, sy), pf::scaleTo(0.1, sx, narrowY),
                                       pf::scaleTo(0.1, sx, narrowY), pf::scaleTo(0.1, sx, sy)));
}

void HelloWorld::onTouchMoved(pf::Touch& touch) {
    convertTouch(touch);
}

// The layer is untransformed, so the drawing-coordinate location is the converted point.
void HelloWorld::onTouchEnded(pf::Touch& touch) {
    convertTouch(touch);
    pf::log("x==>%f,y==>%f", touch.location.x, touch.location.y);
}

void HelloWorld::onTouchCancelled(pf::Touch& /*touch*/) {
    pf::log("touch cancelled");
}

// The host decides what back means here; the game stays on the menu.
void HelloWorld::onKeyReleased(pf::KeyCode key) {
    if (isBackKey(key)) AdCall_Jni::BackButtonClicked();
}
