#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/base/Vec2.h"
#include "platform/core/Rect.h"

namespace pf {
class Node;
}

namespace monkey {

// One thing a child (or a cat on the keyboard) does to the game.
struct Event {
    enum class Kind { Tap, Drag, Back, Wait, Background, Count };
    Kind kind = Kind::Wait;
    pf::Vec2 from, to;  // drawing units of the visible area, y up
    int frames = 0;     // how long it takes (drag, wait, time away)
};

const char* nameOf(Event::Kind kind);

// Random events from one seed: the same seed gives the same events. Half the taps and
// drags start on a node the screen shows (buttons are small; uniform taps alone would
// seldom reach the screens behind them), the rest anywhere on the visible area or a little
// beyond it.
class EventSource {
  public:
    explicit EventSource(std::uint64_t seed) : random_(seed) {}
    Event next(const pf::Rect& visible, const pf::Node* screen);

  private:
    pf::Vec2 anywhere(const pf::Rect& visible);
    pf::Vec2 somewhere(const pf::Rect& visible, const pf::Node* screen);
    int between(int lowest, int highest);

    std::mt19937_64 random_;
};

}  // namespace monkey
