#pragma once

#include <array>

#include "scenes/common/NodeTable.h"
#include "scenes/common/Pager.h"

namespace pf {
class Sprite;
}

// One category's tray on the makeup table's side desk: nine thumbnails, three slots on the
// desk that show one page of them, and the page shown (0 while the tray is closed). The
// tray owns the references to its thumbnails (the scene graph owns the nodes) and its page.
class MakeUpTray {
  public:
    static constexpr int kThumbs = 9;

    // What a tray's moves need of its category.
    struct Waits {
        double sendAwayTopY;  // Y of thumbnails 1, 4, 7 when sent away
        double thumb9WaitY;   // Y where thumbnail 9 waits on pages 1 and 2
    };
    enum class Move { SendAway = 0, Page1 = 1, Page2 = 2, Page3 = 3 };

    // The nine thumbnails of `thumbs` (a numbered family), waiting off screen to the right
    // at the heights of their places, as rows of the scene's table.
    void addRows(game::NodeTable& rows, const game::Placement& thumbs);

    // Starts one 0.2 s move on each thumbnail to its target, placed with the scene's scale
    // factors, without stopping moves already running. Changes nothing but positions.
    void move(Move op, const Waits& waits, float sx, float sy) const;

    // Thumbnail k, 1 to 9.
    pf::Sprite* thumb(int k) const { return thumbs_[static_cast<std::size_t>(k)]; }
    const game::Pager& page() const { return page_; }
    game::Pager& page() { return page_; }

  private:
    std::array<pf::Sprite*, kThumbs + 1> thumbs_{};  // [0] unused
    game::Pager page_;
};
