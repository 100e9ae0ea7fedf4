#pragma once

#include "scenes/common/NodeTable.h"

namespace pf {
class Sprite;
}

// The makeup table's side desk, which slides in from the right edge with the tray's up and
// down arrows. It owns the references to its three nodes (the scene graph owns the nodes);
// the scene reads them, and moves them only through `slideIn` and `slideOut`.
class MakeUpDesk {
  public:
    // The desk and its arrows, off screen to the right, as rows of the scene's table.
    void addRows(game::NodeTable& rows);

    // Start 0.2 s moves of the three nodes to their places in or out (placed with the
    // scene's scale factors), wherever they are. Sliding in also sets the arrows'
    // opacities; sliding out leaves them as they are.
    void slideIn(float sx, float sy);
    void slideOut(float sx, float sy);

    pf::Sprite* sideDesk() const { return sideDesk_; }
    pf::Sprite* upArrow() const { return upArrow_; }
    pf::Sprite* downArrow() const { return downArrow_; }

  private:
    void slide(bool in, float sx, float sy);

    pf::Sprite* sideDesk_ = nullptr;
    pf::Sprite* upArrow_ = nullptr;
    pf::Sprite* downArrow_ = nullptr;
};
