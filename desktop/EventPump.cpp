#include "desktop/EventPump.h"

#include <SDL.h>

#include "desktop/Window.h"
#include "platform/core/Director.h"
#include "session/Session.h"

namespace desktop {

namespace {

constexpr int kTouchId = 0;

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

}  // namespace

EventPump::EventPump(Window& window, session::Session& session)
    : window_(window), session_(session) {}

bool EventPump::poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (!handle(&e)) return false;
    }
    if (everyPoll_) everyPoll_();
    return true;
}

void EventPump::waitBriefly() {
    // The 100 ms limit keeps a loop at rest coming back to poll(), and so to its hook, about ten
    // times a second.
    SDL_WaitEventTimeout(nullptr, 100);
}

void EventPump::waitAtMost(int milliseconds) {
    // SDL takes a timeout of -1 as a wait without end, so zero and negative times return at once
    // instead.
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

bool EventPump::handle(const void* sdlEvent) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    const float ratio = window_.pixelRatio();
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !touching_) {
                touching_ = true;
                session_.director().touchDown(kTouchId, {static_cast<float>(e.button.x) * ratio,
                                                         static_cast<float>(e.button.y) * ratio});
            }
            break;
        case SDL_MOUSEMOTION:
            if (touching_) {
                session_.director().touchMove(kTouchId, {static_cast<float>(e.motion.x) * ratio,
                                                         static_cast<float>(e.motion.y) * ratio});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && touching_) {
                touching_ = false;
                session_.director().touchUp(kTouchId, {static_cast<float>(e.button.x) * ratio,
                                                       static_cast<float>(e.button.y) * ratio});
            }
            break;
        case SDL_KEYDOWN:
            if (isBackKey(e.key.keysym.sym) && e.key.repeat == 0)
                session_.director().keyDown(pf::KeyCode::Back);
            break;
        case SDL_KEYUP:
            if (isBackKey(e.key.keysym.sym)) session_.director().keyUp(pf::KeyCode::Back);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (touching_) {
                        touching_ = false;
                        session_.director().touchCancel(kTouchId);
                    }
                    session_.enterBackground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    session_.director().redraw();
                    session_.enterForeground();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                    // The system may have lost what the window showed.
                    session_.director().redraw();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    int w = 0;
                    int h = 0;
                    window_.drawableSize(w, h);
                    session_.director().view().setFrameSize(static_cast<float>(w),
                                                            static_cast<float>(h));
                    break;
                }
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace desktop
