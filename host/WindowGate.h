#pragma once

#include <chrono>
#include <functional>
#include <random>
#include <string>

#include "host/DialogGate.h"
#include "platform/core/Overlay.h"

namespace host {

// The grown-ups' gate drawn by the game in its own window, over the running scene: the
// title, the question, the buttons 0 to 9 and a close button (GateLayout), answered digit
// after digit as every host's gate is (DialogGate: same question, same pause after a
// wrong answer). While it is open the scene underneath gets no touches and no keys, and
// its frames go on; the back key closes it as its button does. A button acts when the
// touch that went down on it comes up on it. No host needs a dialog of its system.
class WindowGate final : public Gate, private GateDialog, private pf::Overlay {
  public:
    explicit WindowGate(std::mt19937::result_type seed = std::random_device{}(),
                        GatePause::Clock clock = std::chrono::steady_clock::now);
    ~WindowGate() override;
    WindowGate(const WindowGate&) = delete;
    WindowGate& operator=(const WindowGate&) = delete;

    void ask(std::function<void(bool admitted)> answered) override;
    bool showing() const { return showing_; }

  private:
    // GateDialog
    void show(const std::string& title, const std::string& text, bool digits) override;
    void hide() override;
    // Overlay
    void draw(pf::DrawList& list, pf::Size visible) override;
    void touch(TouchPhase phase, pf::Vec2 location) override;
    void key(pf::KeyCode key, bool pressed) override;

    // What a point touches: a digit, kClose, or kNothing.
    int targetAt(pf::Vec2 location) const;

    static constexpr int kNothing = -1;
    static constexpr int kClose = 10;

    DialogGate gate_;
    std::string title_;
    std::string text_;
    bool digits_ = false;
    bool showing_ = false;
    pf::Size drawnFor_;  // the visible area it was last drawn in, where touches are read
    int pressed_ = kNothing;
};

}  // namespace host
