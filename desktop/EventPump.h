#pragma once

#include <functional>

namespace session {
class Session;
}

namespace desktop {

class Window;

// Turns the window's events into the game's: the mouse (and touches, which SDL also reports
// as the mouse) into the single touch, Escape into the back key, focus loss and minimising
// into the background callback and their end into the foreground one, resizes into the
// view's frame size; a window uncovered or restored has its next frame drawn.
class EventPump {
  public:
    EventPump(Window& window, session::Session& session);

    // Handles every pending event, then calls the every-poll hook; false once the window
    // was closed.
    bool poll();
    // Work that must happen once a frame whatever the loop (the host's answers).
    void setEveryPoll(std::function<void()> work) { everyPoll_ = std::move(work); }
    // Sleeps until an event comes (or a short timeout), for when nothing animates.
    void waitBriefly();
    // Sleeps until an event comes or the time is up, for a frame at rest.
    void waitAtMost(int milliseconds);

  private:
    bool handle(const void* sdlEvent);

    Window& window_;
    session::Session& session_;
    bool touching_ = false;
    std::function<void()> everyPoll_;
};

}  // namespace desktop
