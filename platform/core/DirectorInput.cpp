// The director's input queue: events wait in view pixels until the next frame delivers
// them, converted to drawing coordinates, to the running scene.

#include <algorithm>
#include <utility>

#include "platform/core/DirectorImpl.h"
#include "platform/core/Overlay.h"

namespace pf {

namespace {

using Phase = EventDispatcher::Phase;

// Whether the event belongs to the finger the game hears, which it then follows: the first
// finger down, until it lifts or is cancelled. Other fingers are turned away before they
// are queued, so however many a host reports, they cost no more than the check.
bool heard(std::optional<int>& held, int id, Phase phase) {
    if (phase == Phase::Began) {
        if (held && *held != id) return false;
        held = id;
        return true;
    }
    if (!held || *held != id) return false;
    if (phase != Phase::Moved) held.reset();
    return true;
}

void queueTouch(std::optional<int>& held, std::vector<InputEvent>& input, Phase phase, int id,
                Vec2 viewPixel) {
    if (heard(held, id, phase)) input.push_back({InputEvent::Kind::Touch, phase, id, viewPixel});
}

}  // namespace

void Director::touchDown(int id, Vec2 viewPixel) {
    queueTouch(impl_->heldTouch, impl_->input, Phase::Began, id, viewPixel);
}

void Director::touchMove(int id, Vec2 viewPixel) {
    queueTouch(impl_->heldTouch, impl_->input, Phase::Moved, id, viewPixel);
}

void Director::touchUp(int id, Vec2 viewPixel) {
    queueTouch(impl_->heldTouch, impl_->input, Phase::Ended, id, viewPixel);
}

void Director::touchCancel(int id) {
    queueTouch(impl_->heldTouch, impl_->input, Phase::Cancelled, id, {});
}

void Director::keyDown(KeyCode key) {
    impl_->input.push_back({InputEvent::Kind::Key, {}, 0, {}, key, true});
}

void Director::keyUp(KeyCode key) {
    impl_->input.push_back({InputEvent::Kind::Key, {}, 0, {}, key, false});
}

// Joins the event to the entry for its id in d.touches, so that later phases carry the start
// location recorded when the touch began. A move or end whose id has no entry starts where it is
// now.
Touch Director::makeTouch(int id, Vec2 pixel, bool began, bool known) {
    Impl& d = *impl_;
    Touch touch;
    touch.id = id;
    touch.viewLocation = pixel;
    touch.location = convertToGL(pixel);
    touch.startLocation = touch.location;
    auto found = std::find_if(d.touches.begin(), d.touches.end(),
                              [id](const Touch& t) { return t.id == id; });
    if (began) {
        // There is one entry per id: a repeated began replaces the old entry along with its start
        // location.
        if (found != d.touches.end()) d.touches.erase(found);
        d.touches.push_back(touch);
    } else if (found != d.touches.end()) {
        touch.startLocation = found->startLocation;
        if (!known) {
            touch.viewLocation = found->viewLocation;
            touch.location = found->location;
        }
        found->viewLocation = touch.viewLocation;
        found->location = touch.location;
    }
    return touch;
}

namespace {

Overlay::TouchPhase overlayPhase(Phase phase) {
    switch (phase) {
        case Phase::Began:
            return Overlay::TouchPhase::Began;
        case Phase::Moved:
            return Overlay::TouchPhase::Moved;
        case Phase::Ended:
            return Overlay::TouchPhase::Ended;
        case Phase::Cancelled:
            break;
    }
    return Overlay::TouchPhase::Cancelled;
}

}  // namespace

// Touches are mapped through the shape the running scene is drawn at; while an overlay is
// shown it takes them all (and the keys), and the scene gets none.
void Director::deliverInput() {
    Impl& d = *impl_;
    d.delivering.clear();
    d.delivering.swap(d.input);
    if (std::exchange(d.overlayCancels, false) && d.overlay) d.events.cancelAll();
    const bool blocked = !d.running || d.outgoing;
    if (!d.delivering.empty() && !d.outgoing) showShapeOf(d.running.get());
    for (const InputEvent& e : d.delivering) {
        if (e.kind == InputEvent::Kind::Key) {
            if (d.overlay) {
                d.overlay->key(e.key, e.pressed);
            } else if (!blocked) {
                d.events.dispatchKey(*d.running, e.key, e.pressed);
            }
            continue;
        }
        Touch touch =
            makeTouch(e.id, e.pixel, e.phase == Phase::Began, e.phase != Phase::Cancelled);
        if (e.phase == Phase::Ended || e.phase == Phase::Cancelled) {
            std::erase_if(d.touches, [&e](const Touch& t) { return t.id == e.id; });
        }
        if (d.overlay) {
            d.overlay->touch(overlayPhase(e.phase), touch.location);
        } else if (!blocked) {
            d.events.dispatchTouch(*d.running, e.phase, touch);
        }
    }
}

}  // namespace pf
