#include "web/WebInput.h"

#include <emscripten/html5.h>

#include <cstring>

#include "platform/core/Director.h"
#include "session/Session.h"
#include "web/Canvas.h"

namespace web {
namespace {

// The director sees the same id for mouse and finger, since only one touch exists at a time.
constexpr int kTouchId = 0;
constexpr unsigned short kLeftButton = 0;

WebInput& inputOf(void* userData) {
    return *static_cast<WebInput*>(userData);
}

EM_BOOL onMouseDown(int, const EmscriptenMouseEvent* e, void* userData) {
    if (e->button != kLeftButton) return EM_FALSE;
    inputOf(userData).pointerDown(static_cast<float>(e->targetX), static_cast<float>(e->targetY));
    return EM_TRUE;
}

EM_BOOL onMouseMove(int, const EmscriptenMouseEvent* e, void* userData) {
    WebInput& input = inputOf(userData);
    // A touch held by a finger is not the mouse's to move, and without a press there is nothing to
    // move.
    if (!input.touching() || input.touchIdentifier() != -1) return EM_FALSE;
    input.pointerMove(static_cast<float>(e->targetX), static_cast<float>(e->targetY));
    return EM_TRUE;
}

// Listened for on the whole window, so that a press released off the canvas still ends.
EM_BOOL onMouseUp(int, const EmscriptenMouseEvent* e, void* userData) {
    WebInput& input = inputOf(userData);
    if (e->button != kLeftButton || !input.touching() || input.touchIdentifier() != -1) {
        return EM_FALSE;
    }
    input.pointerUp();
    // The window hears releases over the whole page, so the event is left to the rest of the page
    // as well.
    return EM_FALSE;
}

// Leaving the canvas with the button held moves the touch to where it left.
EM_BOOL onMouseLeave(int, const EmscriptenMouseEvent* e, void* userData) {
    return onMouseMove(0, e, userData);
}

// Finds a finger by the browser's identifier, since its index in the list may differ between
// events. The pointer leads into the event and is good only during the callback.
const EmscriptenTouchPoint* findTouch(const EmscriptenTouchEvent* e, long id, bool changedOnly) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (t.identifier == id && (t.isChanged || !changedOnly)) return &t;
    }
    return nullptr;
}

// Returning true keeps the browser from making mouse events of the same touch (and from
// scrolling or zooming the page under the game).
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* userData) {
    WebInput& input = inputOf(userData);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        // Further fingers are swallowed while a touch is held.
        if (input.touching()) return EM_TRUE;
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            // The list also holds fingers that were already down; the changed ones are those this
            // event is about.
            if (!t.isChanged) continue;
            // Set before the press, so that the touch already counts as a finger's while the
            // director handles it.
            input.setTouchIdentifier(t.identifier);
            input.pointerDown(static_cast<float>(t.targetX), static_cast<float>(t.targetY));
            break;
        }
        return EM_TRUE;
    }
    if (!input.touching() || input.touchIdentifier() == -1) return EM_TRUE;
    const EmscriptenTouchPoint* t = findTouch(e, input.touchIdentifier(), true);
    // The event was about another finger.
    if (t == nullptr) return EM_TRUE;
    // An end or a cancel passes here too: pointerUp takes no position and reports the last one
    // stored, so the final position has to be stored first.
    input.pointerMove(static_cast<float>(t->targetX), static_cast<float>(t->targetY));
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) input.pointerUp();
    if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) input.pointerCancel();
    return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* userData) {
    if (std::strcmp(e->key, "Escape") != 0) return EM_FALSE;
    // A held key repeats its keydown; the game gets only the first.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && e->repeat) return EM_TRUE;
    inputOf(userData).backKey(type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* userData) {
    inputOf(userData).pageVisible(e->hidden == 0);
    return EM_FALSE;
}

// The object itself is the user data, so it must stay at this address until unsubscribe. The four
// touch events share one handler, which tells them apart by type.
void subscribe(void* self) {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_mousedown_callback(kCanvas, self, EM_FALSE, onMouseDown);
    emscripten_set_mousemove_callback(kCanvas, self, EM_FALSE, onMouseMove);
    emscripten_set_mouseleave_callback(kCanvas, self, EM_FALSE, onMouseLeave);
    emscripten_set_mouseup_callback(window, self, EM_FALSE, onMouseUp);
    emscripten_set_touchstart_callback(kCanvas, self, EM_FALSE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, self, EM_FALSE, onTouch);
    emscripten_set_touchend_callback(kCanvas, self, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, self, EM_FALSE, onTouch);
    emscripten_set_keydown_callback(window, self, EM_FALSE, onKey);
    emscripten_set_keyup_callback(window, self, EM_FALSE, onKey);
    emscripten_set_visibilitychange_callback(self, EM_FALSE, onVisibility);
}

// A null callback removes the handler, so the targets here must match those in subscribe.
void unsubscribe() {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousemove_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_mouseleave_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_mouseup_callback(window, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_keydown_callback(window, nullptr, EM_FALSE, nullptr);
    emscripten_set_keyup_callback(window, nullptr, EM_FALSE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
}

}  // namespace

WebInput::WebInput(session::Session& session) : session_(session) {
    subscribe(this);
}

WebInput::~WebInput() {
    unsubscribe();
}

void WebInput::pointerDown(float cssX, float cssY) {
    if (touching_) return;
    touching_ = true;
    const float ratio = canvasPixelsPerCssPixel();
    lastX_ = cssX * ratio;
    lastY_ = cssY * ratio;
    session_.director().touchDown(kTouchId, {lastX_, lastY_});
}

void WebInput::pointerMove(float cssX, float cssY) {
    if (!touching_) return;
    const float ratio = canvasPixelsPerCssPixel();
    lastX_ = cssX * ratio;
    lastY_ = cssY * ratio;
    session_.director().touchMove(kTouchId, {lastX_, lastY_});
}

void WebInput::pointerUp() {
    if (!touching_) return;
    touching_ = false;
    touchIdentifier_ = -1;
    session_.director().touchUp(kTouchId, {lastX_, lastY_});
}

void WebInput::pointerCancel() {
    if (!touching_) return;
    touching_ = false;
    touchIdentifier_ = -1;
    session_.director().touchCancel(kTouchId);
}

void WebInput::backKey(bool down) {
    if (down)
        session_.director().keyDown(pf::KeyCode::Back);
    else
        session_.director().keyUp(pf::KeyCode::Back);
}

void WebInput::pageVisible(bool visible) {
    hidden_ = !visible;
    awayChanged();
}

void WebInput::pageSideways(bool sideways) {
    sideways_ = sideways;
    awayChanged();
}

void WebInput::awayChanged() {
    const bool away = hidden_ || sideways_;
    if (away == session_.inBackground()) return;
    if (away) {
        pointerCancel();
        session_.enterBackground();
    } else {
        session_.enterForeground();
    }
}

}  // namespace web
