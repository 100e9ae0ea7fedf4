#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "host/Gate.h"
#include "host/PhotoShelf.h"
#include "host/TableHost.h"

namespace host {

// The host activity's part played by a program of our own, where there is no phone
// activity: there are no advertisements; sharing (or saving) the photo keeps a copy of it
// on a shelf and says where; the more-games and rating pages open only once a grown-up has
// passed the gate; the back action quits the program. When it starts, it removes what saves
// and copies interrupted by a kill left in the photo and shelf folders.
class LocalHost : public TableHost {
  public:
    static constexpr const char* kMoreGamesPage = "https://makeover-game.example.org/more-games";
    static constexpr const char* kRatePage = "https://makeover-game.example.org/rate";

    struct Config {
        std::string photoFolder;  // where the game writes the photo it shares
        std::string shelfFolder;  // where the kept copies go ("" = none: nothing is kept)
        std::string noShelf;      // why there is no shelf folder, for the log
        Gate* gate = nullptr;     // none: the pages never open
        std::function<void(const std::string& url)> openPage;
        std::function<void()> quit;
        std::function<void(const std::string& line)> tell;  // a line for the player
        std::function<std::time_t()> clock;                 // default: the wall clock
    };

    explicit LocalHost(Config config);
    // For a host that can only say how it opens pages once it is built.
    void setPageOpener(std::function<void(const std::string& url)> open);

  private:
    void keepPhoto(const std::string& file);
    void removeLeftovers() const;
    void openBehindGate(const char* url);

    Config config_;
    PhotoShelf shelf_;
};

}  // namespace host
