#pragma once

#include <string>
#include <vector>

#include "app/Screen.h"
#include "scenes/common/NodeTable.h"

namespace pf {
class ParticleEmitter;
}

// Section selection: the spa, makeup and dress-up tiles slide in from the left, the right
// and below; a tile opens its play scene. The back button and the back key return to the
// character screen. Every visit first asks the host for a full-screen advertisement.
class Level_Screen final : public game::Screen<Level_Screen> {
  public:
    bool init() override;

    // Every image it shows, from its own table (the particles' texture included).
    static std::vector<std::string> images();

    void clickedSound();
    void Home();

    bool onTouchBegan(pf::Touch& touch);
    void onTouchMoved(pf::Touch& touch);
    void onTouchEnded(pf::Touch& touch);
    void onKeyReleased(pf::KeyCode key);

  private:
    // spa, makeup, dress-up
    static constexpr int kTiles = 3;
    struct Nodes {
        pf::Sprite* bg = nullptr;
        pf::Sprite* backBtn = nullptr;
        pf::Sprite* tiles[kTiles] = {};
    };
    // Each node where it starts: the tiles off the screen.
    static game::NodeTable rowsOf(Nodes& n, pf::Size visible);

    void buildNodes();
    void open(pf::Sprite* tile, game::ScreenId opens);

    Nodes n_;
    pf::ParticleEmitter* particles = nullptr;
};
