#pragma once

#include "app/Screen.h"
#include "platform/core/Scene.h"

namespace pf {
class ClippingNode;
}

// The first scene: the splash picture and a loading bar that fills over 6 s; 8 s after it
// was built the main menu takes over. Touches are followed but change nothing.
class Spash_Screen final : public game::Screen<Spash_Screen, pf::Scene> {
  public:
    bool init() override;

    bool onTouchBegan(pf::Touch& touch);
    void onTouchMoved(pf::Touch& touch);
    void onTouchEnded(pf::Touch& touch);

  private:
    void buildBar();
    void handOver();

    pf::Sprite* splash = nullptr;
    pf::Sprite* barFrame = nullptr;
    pf::Sprite* clipShape = nullptr;  // the clipping node's stencil
    pf::Sprite* barFill = nullptr;
    pf::ClippingNode* clipper = nullptr;
};
