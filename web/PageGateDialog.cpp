/*
 * Passes the gate dialog's calls to the page's JavaScript, with strings as C pointers and the flag
 * as 1 or 0.
 */
#include "web/PageGateDialog.h"

// web/library.js
extern "C" {
void makeover_gate_show(const char* title, const char* text, int digits);
void makeover_gate_hide();
}

namespace web {

void PageGateDialog::show(const std::string& title, const std::string& text, bool digits) {
    makeover_gate_show(title.c_str(), text.c_str(), digits ? 1 : 0);
}

void PageGateDialog::hide() {
    makeover_gate_hide();
}

}  // namespace web
