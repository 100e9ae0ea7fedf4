#pragma once

#include <string>

#include "host/DialogGate.h"
#include "host/PhotoShelf.h"
#include "host/TableHost.h"
#include "web/PageGateDialog.h"

namespace web {

// The host activity of the web page, and while it lives the host the game's bridge calls
// through: no advertisements (the calls are logged); a shared or saved photo is offered to
// the player as a download under a name never used twice (or to the browser's share sheet,
// where there is one); more games and rating open their page in a new tab only after a
// grown-up answers the grown-ups' question (the desktop's: host/GateQuestion.h), asked digit
// by digit in a dialog drawn in the page, with the same pause after a wrong answer; the back
// action on the main menu leaves the player where they are (a page cannot quit).
//
// The dialog does not block: the page answers later through gate().
class WebHost final : public host::TableHost {
  public:
    // The game writes its photo into `photoFolder`; the offered copies are kept in
    // `shelfFolder` (both in the page's own file system).
    WebHost(std::string photoFolder, std::string shelfFolder);
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // The page's dialog reports its digits and its closing here.
    host::DialogGate& gate() { return gate_; }

  private:
    void offerPhoto(const std::string& file);
    void askGate(const char* url);

    std::string photoFolder_;
    host::PhotoShelf shelf_;
    PageGateDialog dialog_;
    host::DialogGate gate_;
};

}  // namespace web
