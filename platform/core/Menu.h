#pragma once

#include <memory>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Touch.h"

namespace pf {

class ImageButton;

// A container of image buttons with its own touch listener (swallowing). A touch is
// claimed only when it begins on a visible, enabled button; the button is highlighted while
// the touch stays on it, and fires when the touch ends on it. Other touches pass through
// to the listeners below. Origin at its position; buttons are placed relative to it. A
// touch is claimed only while the menu is enabled and it and its ancestors are visible.
class Menu : public Node {
  public:
    Menu();
    static std::unique_ptr<Menu> create(std::vector<std::unique_ptr<ImageButton>> buttons);
    ImageButton* addButton(std::unique_ptr<ImageButton> button);

    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

  private:
    ImageButton* buttonAt(Vec2 worldPoint) const;
    bool shownInTree() const;
    bool stillTracked() const;
    bool touchBegan(Touch& touch);
    void touchMoved(Touch& touch);
    void touchEnded(Touch& touch);
    void touchCancelled();
    ImageButton* tracked_ = nullptr;
    bool enabled_ = true;
};

}  // namespace pf
