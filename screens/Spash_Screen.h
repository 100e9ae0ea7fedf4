#pragma once

#include <string>
#include <vector>

#include "app/Screen.h"
#include "platform/core/Scene.h"
#include "scenes/common/NodeTable.h"

namespace pf {
class ClippingNode;
}

// The first scene: the splash picture and a loading bar that fills over 6 s; 8 s after it
// was built the main menu takes over. Touches are followed but change nothing.
class Spash_Screen final : public game::Screen<Spash_Screen, pf::Scene> {
  public:
    bool init() override;

    // Every image it shows, from its own table.
    static std::vector<std::string> images();

    bool onTouchBegan(pf::Touch& touch);
    void onTouchMoved(pf::Touch& touch);
    void onTouchEnded(pf::Touch& touch);

  private:
    struct Nodes {
        pf::Sprite* splash = nullptr;
        pf::Sprite* barFrame = nullptr;
        pf::Sprite* clipShape = nullptr;  // the clipping node's stencil
        pf::Sprite* barFill = nullptr;
    };
    // The picture and the frame, then the clip shape and the fill at the start of its slide.
    static game::NodeTable rowsOf(Nodes& n, pf::Size visible, float sy);

    void buildBar(const game::NodeTable& rows);
    void handOver();

    Nodes n_;
    pf::ClippingNode* clipper = nullptr;
};
