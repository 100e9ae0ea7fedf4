#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/Screen.h"
#include "scenes/common/NodeTable.h"

namespace pf {
class ParticleEmitter;
}

// Character selection: dolly, pinky and sweety rise into view and a name button bounces up
// under each; a name button (or the girl herself) records the choice and opens the section screen.
// The back button and the back key return to the main menu. Entering clears the earlier choice.
class Select_Charcter final : public game::Screen<Select_Charcter> {
  public:
    bool init() override;

    // Every image it shows, from its own table (the particles' texture included).
    static std::vector<std::string> images();

    // Every 2.5 s: brings the three name buttons up (later calls repeat the same moves).
    void BtnAction(float elapsed);
    void clickedSound();
    void Home();

    bool onTouchBegan(pf::Touch& touch);
    void onTouchMoved(pf::Touch& touch);
    void onTouchEnded(pf::Touch& touch);
    void onKeyReleased(pf::KeyCode key);

  private:
    // dolly, pinky, sweety
    static constexpr int kGirls = 3;
    struct Nodes {
        pf::Sprite* bg = nullptr;
        pf::Sprite* title = nullptr;
        pf::Sprite* backBtn = nullptr;
        pf::Sprite* figures[kGirls] = {};
        pf::Sprite* buttons[kGirls] = {};
    };
    struct Choice {
        pf::Sprite* figure;
        pf::Sprite* button;
        std::int32_t* chosen;
    };
    using Choices = Choice[kGirls];

    // Each node where it starts: the girls and their name buttons below the screen.
    static game::NodeTable rowsOf(Nodes& n, pf::Size visible);

    void buildNodes();
    const Choice* tappedFigure(const Choices& choices) const;
    void choose(const Choice& choice);

    Nodes n_;
    pf::ParticleEmitter* particles = nullptr;
};
