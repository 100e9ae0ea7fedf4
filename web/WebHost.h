#pragma once

#include <optional>
#include <random>
#include <string>

#include "host/PhotoShelf.h"
#include "host/SumQuestion.h"
#include "host/TableHost.h"

namespace web {

// The host activity of the web page, and while it lives the host the game's bridge calls
// through: no advertisements (the calls are logged); a shared or saved photo is offered to
// the player as a download under a name never used twice (or to the browser's share sheet,
// where there is one); more games and rating open their page in a new tab only after a
// grown-up answers the sum question, asked in a dialog drawn in the page; the back action
// on the main menu leaves the player where they are (a page cannot quit).
//
// The dialog does not block: the page answers later through gateAnswered().
class WebHost final : public host::TableHost {
  public:
    // The game writes its photo into `photoFolder`; the offered copies are kept in
    // `shelfFolder` (both in the page's own file system).
    WebHost(std::string photoFolder, std::string shelfFolder);
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // The grown-up picked choice `picked` of the question shown (-1: closed the dialog).
    void gateAnswered(int picked);

  private:
    void offerPhoto(const std::string& file);
    void askGate(const char* url);

    std::string photoFolder_;
    host::PhotoShelf shelf_;
    std::mt19937 random_;
    struct Pending {
        host::SumQuestion question;
        std::string url;
    };
    std::optional<Pending> pending_;  // the question on screen, if any
};

}  // namespace web
