#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "host/Gate.h"
#include "host/GatePause.h"
#include "host/GateQuestion.h"

namespace host {

// Where a host draws the grown-ups' question for a DialogGate: the web page's dialog, or
// the game's own window (WindowGate).
class GateDialog {
  public:
    virtual ~GateDialog() = default;
    // Shows (or updates) the dialog with `text`, and the buttons 0 to 9 when `digits`.
    virtual void show(const std::string& title, const std::string& text, bool digits) = 0;
    virtual void hide() = 0;
};

// The grown-ups' gate asked in a dialog that answers later, a digit at a time: the same
// question (GateQuestion) and the same pause after a wrong answer (GatePause) on every host.
// Each digit picked right asks the next; the first wrong one closes the dialog and shuts
// the gate. Asked while shut, the dialog says for how long, and the answer is no at once.
// Asked while a question is open, the first question stands and the second ask is a no.
class DialogGate final : public Gate {
  public:
    DialogGate(GateDialog& dialog, std::mt19937::result_type seed,
               GatePause::Clock clock = std::chrono::steady_clock::now);

    void ask(std::function<void(bool admitted)> answered) override;
    // The grown-up picked `digit` (0 to 9) in the dialog.
    void digit(int digit);
    // The dialog was closed (its button, Escape, the browser's back).
    void close();
    bool asking() const { return answer_.has_value(); }

  private:
    void finish(bool admitted);

    GateDialog& dialog_;
    std::mt19937 random_;
    GatePause pause_;
    std::optional<GateAnswer> answer_;  // the question on screen, if any
    std::function<void(bool)> answered_;
};

}  // namespace host
