#pragma once

#include <cstdint>

namespace pf {
class Node;
}

namespace game {

// A line of pages stepped one at a time by a back and a forward button: a tool panel's
// pages, the phases of a tool set, a tray of thumbnails, the wardrobe's side panel.
//
// Rules:
// - The index runs from `first` to `last` with no wrap-around. It may be set outside that
//   range (a tray that is closed holds 0); the next step then lands on the end it heads for.
// - `step(delta)` is a move when both the index before and the index asked for lie in the
//   range: the index changes. Otherwise the step is absorbed: the index goes to the end it
//   was heading for (`last` forward, `first` back). Either way the returned `Step` says what
//   happened, and the scene acts on it where it pressed: a page change when `moved`, its
//   own reaction to an absorbed press otherwise. No callback runs inside the pager, so
//   every scene reads the same way:
//
//       const Pager::Step step = n.pages.forward();
//       pf::log("Next : %d", step.attempted);
//       if (step.moved) runTransition(step.from, step.to);
//       n.pages.showEnds();
// - The pager never changes an opacity by itself; `showEnds()` dims the button of an end
//   that is reached and lights the other, `dim` and `light` set one button. Scenes call
//   them where their own rules say, so each scene's quirks live in the scene.
class Pager {
  public:
    enum class Side { Back, Forward };

    struct Config {
        int first = 1;
        int last = 1;
        int start = 1;
        pf::Node* back = nullptr;  // either button may be null
        pf::Node* forward = nullptr;
        std::uint8_t dimmed = 100;
        std::uint8_t full = 255;
    };

    struct Step {
        int from;       // the index before
        int attempted;  // from + delta: what the press asked for
        int to;         // the index after
        bool moved;     // false: absorbed at an end (or from outside the range)
    };

    Pager() = default;
    explicit Pager(const Config& config);

    Step step(int delta);
    Step forward() { return step(+1); }
    Step back() { return step(-1); }

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool inRange(int index) const { return index >= config_.first && index <= config_.last; }
    int first() const { return config_.first; }
    int last() const { return config_.last; }
    int pageCount() const { return config_.last - config_.first + 1; }

    pf::Node* button(Side side) const;
    void dim(Side side) const;
    void light(Side side) const;
    // Back dimmed on the first page, forward dimmed on the last, the other(s) full.
    void showEnds() const;

  private:
    Config config_;
    int index_ = 1;
};

}  // namespace game
