#pragma once

#include <string>
#include <vector>

#include "app/Screen.h"
#include "scenes/common/NodeTable.h"

// The title screen: drifting particles, a title that drops in, three girls that rise, a
// pulsing play button that bounces up after 3 s, and the more-games and rate buttons. It
// starts the music. Play leads to the character screen; the small buttons and the back
// key go to the host.
class HelloWorld final : public game::Screen<HelloWorld> {
  public:
    bool init() override;

    // Every image it shows, from its own table (the play button's frames and the
    // particles' texture included).
    static std::vector<std::string> images();

    // Every 3 s: brings the play button up (later calls repeat the same move).
    void BtnAction(float elapsed);

    bool onTouchBegan(pf::Touch& touch);
    void onTouchMoved(pf::Touch& touch);
    void onTouchEnded(pf::Touch& touch);
    void onTouchCancelled(pf::Touch& touch);
    void onKeyReleased(pf::KeyCode key);

  private:
    struct Nodes {
        pf::Sprite* bg = nullptr;
        pf::Sprite* title = nullptr;
        pf::Sprite* playBtn = nullptr;
        pf::Sprite* moreGamesBtn = nullptr;
        pf::Sprite* rateBtn = nullptr;
        pf::Sprite* girls[3] = {};
    };
    // Each node where it starts: the title above the screen, the play button and the girls
    // below it.
    static game::NodeTable rowsOf(Nodes& n, pf::Size visible);

    void buildNodes();
    void buildButtons();
    void startMusic();
    void pressPlay();

    Nodes n_;
};
