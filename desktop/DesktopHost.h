#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "host/LocalHost.h"
#include "host/WindowGate.h"

namespace desktop {

// The host activity of the desktop program, and while it lives the host the game's bridge
// calls through: no
// advertisements; a shared photo is kept in the user's pictures folder under a new name and
// the player is told where; more games and rating open their page in the browser after the
// grown-ups' gate; the back action on the main menu calls `quit`.
class DesktopHost final : public host::LocalHost {
  public:
    // The photo is looked for in the game's writable directory; the grown-ups' question is
    // drawn in the game's window (host::WindowGate).
    DesktopHost(const std::string& writableDirectory, std::function<void()> quit);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // The user's pictures folder: what xdg-user-dir says, else ~/Pictures; "" when HOME is
    // unusable (*why says how).
    static std::string picturesFolder(std::string* why = nullptr);
    // Once a frame: page openers that have ended.
    void poll();

  private:
    static Config config(const std::string& writableDirectory, std::function<void()> quit,
                         host::Gate* gate);
    // Hands the page to the desktop's opener (xdg-open), started without a shell.
    void openPage(const std::string& url);
    void reapOpeners();

    host::WindowGate gate_;
    std::vector<pid_t> openers_;  // page openers not yet ended
};

}  // namespace desktop
