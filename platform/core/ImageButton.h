#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Node.h"

namespace pf {

class Sprite;

// A button of a Menu: a normal and a pressed image (sprites it owns, filling it from its
// bottom-left corner), enabled or not, and a callback that receives the button as sender.
// Its content size is the normal image's. While highlighted it shows the pressed image in
// place of the normal one. A replaced image is destroyed after the frame. A disabled
// button is drawn as usual; only its menu ignores it.
class ImageButton : public Node {
  public:
    using Callback = std::function<void(Node* sender)>;

    ImageButton();
    static std::unique_ptr<ImageButton> create(const std::string& normalFile,
                                               const std::string& pressedFile, Callback callback);

    void setNormalImage(std::unique_ptr<Sprite> image);
    void setPressedImage(std::unique_ptr<Sprite> image);
    Sprite* normalImage() const { return normal_; }
    Sprite* pressedImage() const { return pressed_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback cb) { callback_ = std::move(cb); }

    // Called by the menu.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    void activate();

  private:
    void showImages();
    Sprite* normal_ = nullptr;   // owned as a child
    Sprite* pressed_ = nullptr;  // owned as a child
    Callback callback_;
    bool enabled_ = true;
    bool highlighted_ = false;
};

}  // namespace pf
