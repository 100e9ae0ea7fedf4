#pragma once

#include <functional>

namespace host {

// A check that a grown-up is at the screen before the game leaves for an outside page.
// Asking never waits for the answer: the game's frames go on while the question is open.
class Gate {
  public:
    virtual ~Gate() = default;
    // Puts the question; `answered` is called once, on the frame thread (from ask() itself
    // or a later poll()), with true only when it was answered right.
    virtual void ask(std::function<void(bool admitted)> answered) = 0;
    // Called once a frame: hands over an answer that has come.
    virtual void poll() {}
};

}  // namespace host
