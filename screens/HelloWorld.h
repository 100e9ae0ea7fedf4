#pragma once

#include "app/Screen.h"

// The title screen: drifting particles, a title that drops in, three girls that rise, a
// pulsing play button that bounces up after 3 s, and the more-games and rate buttons. It
// starts the music. Play leads to the character screen; the small buttons and the back
// key go to the host.
class HelloWorld final : public game::Screen<HelloWorld> {
  public:
    bool init() override;

    // Every 3 s: brings the play button up (later calls repeat the same move).
    void BtnAction(float elapsed);

    bool onTouchBegan(pf::Touch& touch);
    void onTouchMoved(pf::Touch& touch);
    void onTouchEnded(pf::Touch& touch);
    void onTouchCancelled(pf::Touch& touch);
    void onKeyReleased(pf::KeyCode key);

  private:
    void buildNodes();
    void buildButtons();
    void startMusic();
    void pressPlay();

    pf::Sprite* bg = nullptr;
    pf::Sprite* title = nullptr;
    pf::Sprite* playBtn = nullptr;
    pf::Sprite* girl1 = nullptr;
    pf::Sprite* girl2 = nullptr;
    pf::Sprite* girl3 = nullptr;
    pf::Sprite* moreGamesBtn = nullptr;
    pf::Sprite* rateBtn = nullptr;
};
