#pragma once

namespace session {
class Session;
}

namespace web {

// The page's events for the game: the left mouse button or the first finger on the canvas
// is the single touch (a touch that leaves the canvas still ends, where it was last seen);
// Escape is the back key; the page hidden, or a phone held sideways (the page then asks
// for it upright), sends the game to the background, and both over bring it back. Positions arrive
// in CSS pixels of the canvas and go to the director in the canvas's own pixels. The events stay
// subscribed while the object lives.
class WebInput {
  public:
    explicit WebInput(session::Session& session);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Touch events, as the html5 callbacks hand them on.
    void pointerDown(float cssX, float cssY);
    void pointerMove(float cssX, float cssY);
    void pointerUp();
    void pointerCancel();
    void backKey(bool down);
    void pageVisible(bool visible);
    void pageSideways(bool sideways);

    bool touching() const { return touching_; }
    long touchIdentifier() const { return touchIdentifier_; }
    void setTouchIdentifier(long id) { touchIdentifier_ = id; }

  private:
    void awayChanged();

    session::Session& session_;
    bool touching_ = false;
    long touchIdentifier_ = -1;    // the finger that is the touch; -1: the mouse
    float lastX_ = 0, lastY_ = 0;  // canvas pixels
    bool hidden_ = false;
    bool sideways_ = false;
};

}  // namespace web
