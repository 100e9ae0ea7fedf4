/*
 * Turns touches into button presses through one swallowing listener, set up in the constructor,
 * whose handlers share tracked_. A began picks and highlights the button under the point, moves
 * switch its highlight, and an end fires it if the point is still on it. The later handlers ask
 * stillTracked before using the pointer, since callbacks can remove buttons between events.
 */
#include "platform/core/Menu.h"

#include "platform/core/Director.h"
#include "platform/core/ImageButton.h"
#include "platform/core/TouchListener.h"

namespace pf {

Menu::Menu() {
    setIgnoreAnchorForPosition(true);
    if (hasDirector()) setContentSize(director().visibleSize());
    auto listener = std::make_unique<TouchListener>();
    listener->swallow = true;
    listener->onBegan = [this](Touch& t) { return touchBegan(t); };
    listener->onMoved = [this](Touch& t) { touchMoved(t); };
    listener->onEnded = [this](Touch& t) { touchEnded(t); };
    listener->onCancelled = [this](Touch&) { touchCancelled(); };
    addTouchListener(std::move(listener));
}

std::unique_ptr<Menu> Menu::create(std::vector<std::unique_ptr<ImageButton>> buttons) {
    auto menu = std::make_unique<Menu>();
    for (auto& button : buttons) menu->addButton(std::move(button));
    if (!menu->init()) return nullptr;
    return menu;
}

ImageButton* Menu::addButton(std::unique_ptr<ImageButton> button) {
    return add(std::move(button));
}

// isVisible is asked of every ancestor too, so hiding a parent also stops the menu from claiming
// touches.
bool Menu::shownInTree() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

// The topmost visible, enabled button under the point.
ImageButton* Menu::buttonAt(Vec2 worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const auto& items = children();
    // children() is sorted in drawing order, so walking it backwards meets the topmost button
    // first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* button = dynamic_cast<ImageButton*>(it->get());
        if (button && button->isVisible() && button->isEnabled() &&
            button->boundingBox().containsPoint(local)) {
            return button;
        }
    }
    return nullptr;
}

// The tracked button may have been removed since the touch began.
bool Menu::stillTracked() const {
    if (!tracked_) return false;
    for (const auto& child : children()) {
        // Only the addresses are compared: tracked_ may point to a destroyed button and must not
        // be dereferenced here.
        if (child.get() == tracked_) return true;
    }
    return false;
}

bool Menu::touchBegan(Touch& touch) {
    tracked_ = nullptr;
    if (!enabled_ || !shownInTree()) return false;
    tracked_ = buttonAt(touch.location);
    if (!tracked_) return false;
    tracked_->setHighlighted(true);
    return true;
}

void Menu::touchMoved(Touch& touch) {
    if (!stillTracked()) return;
    // Sliding off the button clears the highlight and sliding back restores it; another button
    // under the finger does not take over.
    tracked_->setHighlighted(buttonAt(touch.location) == tracked_);
}

void Menu::touchEnded(Touch& touch) {
    if (!stillTracked()) return;
    ImageButton* button = tracked_;
    // Tracking and highlight are cleared before activate, because the callback may remove the
    // button or the whole menu.
    tracked_ = nullptr;
    button->setHighlighted(false);
    // buttonAt checks visibility and enabling again, so a button disabled during the touch does
    // not fire.
    if (buttonAt(touch.location) == button) button->activate();
}

void Menu::touchCancelled() {
    if (stillTracked()) tracked_->setHighlighted(false);
    tracked_ = nullptr;
}

}  // namespace pf
