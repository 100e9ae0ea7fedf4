#pragma once

#include <string>

#include "host/DialogGate.h"

namespace web {

// The grown-ups' dialog drawn in the page (web/page): its title and text, and the buttons
// 0 to 9 when a digit is asked. The page reports a pick or a close to the game's
// makeover_gate_digit and makeover_gate_closed (web/main.cpp).
class PageGateDialog final : public host::GateDialog {
  public:
    void show(const std::string& title, const std::string& text, bool digits) override;
    void hide() override;
};

}  // namespace web
