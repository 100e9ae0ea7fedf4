#pragma once

#include <cstdint>

#include "app/Screen.h"

namespace pf {
class ParticleEmitter;
}

// Character selection: dolly, pinky and sweety rise into view and a name button bounces up
// under each; a name button (or the girl herself) records the choice and opens the section screen.
// The back button and the back key return to the main menu. Entering clears the earlier choice.
class Select_Charcter final : public game::Screen<Select_Charcter> {
  public:
    bool init() override;

    // Every 2.5 s: brings the three name buttons up (later calls repeat the same moves).
    void BtnAction(float elapsed);
    void clickedSound();
    void Home();

    bool onTouchBegan(pf::Touch& touch);
    void onTouchMoved(pf::Touch& touch);
    void onTouchEnded(pf::Touch& touch);
    void onKeyReleased(pf::KeyCode key);

  private:
    struct Choice {
        pf::Sprite* figure;
        pf::Sprite* button;
        std::int32_t* chosen;
    };
    using Choices = Choice[3];

    void buildNodes();
    const Choice* tappedFigure(const Choices& choices) const;
    void choose(const Choice& choice);

    pf::Sprite* bg = nullptr;
    pf::ParticleEmitter* particles = nullptr;
    pf::Sprite* title = nullptr;
    pf::Sprite* backBtn = nullptr;
    pf::Sprite* dolly = nullptr;
    pf::Sprite* pinky = nullptr;
    pf::Sprite* sweety = nullptr;
    pf::Sprite* dollyBtn = nullptr;
    pf::Sprite* pinkyBtn = nullptr;
    pf::Sprite* sweetyBtn = nullptr;
};
