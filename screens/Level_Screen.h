#pragma once

#include "app/Screen.h"
#include "screens/PlayScenes.h"

namespace pf {
class ParticleEmitter;
}

// Section selection: the spa, makeup and dress-up tiles slide in from the left, the right
// and below; a tile opens its play scene. The back button and the back key return to the
// character screen. Every visit first asks the host for a full-screen advertisement.
class Level_Screen final : public game::Screen<Level_Screen> {
  public:
    bool init() override;

    void clickedSound();
    void Home();

    bool onTouchBegan(pf::Touch& touch);
    void onTouchMoved(pf::Touch& touch);
    void onTouchEnded(pf::Touch& touch);
    void onKeyReleased(pf::KeyCode key);

  private:
    struct Tile {
        pf::Sprite* node;
        game::PlayScene opens;
    };

    void buildNodes();
    pf::Sprite* slideIn(const char* file, pf::Vec2 from, pf::Vec2 to, const char* name);
    void open(const Tile& tile);

    pf::Sprite* bg = nullptr;
    pf::ParticleEmitter* particles = nullptr;
    pf::Sprite* backBtn = nullptr;
    pf::Sprite* spaTile = nullptr;
    pf::Sprite* makeupTile = nullptr;
    pf::Sprite* dressupTile = nullptr;
};
