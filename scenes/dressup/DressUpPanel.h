#pragma once

#include <functional>

#include "scenes/common/NodeTable.h"
#include "scenes/common/Pager.h"

namespace pf {
class Node;
class Sprite;
}  // namespace pf

// The wardrobe's side panel: its frame, the up and down arrows and the ten category buttons,
// five on a page, with the pages it steps through. It owns its nodes' slots (the scene graph
// owns the nodes) and its page; where everything stands comes from DressUpPlacement.h.
//
// Paging: the down arrow shows page 2 and the up arrow page 1, the buttons jumping without
// animation (page 1 leaves downwards, page 2 upwards). A press lights the other arrow; a
// press beyond the end dims the arrow pressed. Both arrows start at full opacity.
class DressUpPanel {
  public:
    struct Nodes {
        pf::Sprite* sidePanel = nullptr;
        pf::Sprite* downArrow = nullptr;
        pf::Sprite* upArrow = nullptr;
        pf::Sprite* hairButton = nullptr;
        pf::Sprite* dressButton = nullptr;
        pf::Sprite* glovesButton = nullptr;
        pf::Sprite* bagButton = nullptr;
        pf::Sprite* braceletButton = nullptr;
        pf::Sprite* topButton = nullptr;
        pf::Sprite* bottomButton = nullptr;
        pf::Sprite* coatButton = nullptr;
        pf::Sprite* necklaceButton = nullptr;
        pf::Sprite* shoesButton = nullptr;
    };
    using Button = pf::Sprite* Nodes::*;

    // The rows of the panel, page 1 at its slots and page 2 waiting below the screen; the
    // rows fill `n`'s slots when built.
    static game::NodeTable rows(Nodes& n);

    // Once its rows are built: the scale factors, and how a pressed arrow pulses.
    void start(float sx, float sy, std::function<void(pf::Node*)> pulse);

    void pressDown();
    void pressUp();
    // The photo leaves the panel out.
    void setVisible(bool visible) const;

    const Nodes& nodes() const { return n_; }
    Nodes& slots() { return n_; }
    pf::Sprite* button(Button b) const { return n_.*b; }
    int page() const { return pager_.index(); }
    bool atLastPage() const { return pager_.index() >= pager_.last(); }

  private:
    void showPage(int page) const;

    Nodes n_;
    game::Pager pager_;
    float sx_ = 1.0f;
    float sy_ = 1.0f;
    std::function<void(pf::Node*)> pulse_;
};
