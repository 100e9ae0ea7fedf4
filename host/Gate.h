#pragma once

namespace host {

// A check that a grown-up is at the screen before the game leaves for an outside page.
class Gate {
  public:
    virtual ~Gate() = default;
    // Asks; true only when the question was answered right.
    virtual bool admits() = 0;
};

}  // namespace host
