#include "platform/core/ImageButton.h"

#include "platform/core/Sprite.h"

namespace pf {

ImageButton::ImageButton() = default;

std::unique_ptr<ImageButton> ImageButton::create(const std::string& normalFile,
                                                 const std::string& pressedFile,
                                                 Callback callback) {
    auto button = std::make_unique<ImageButton>();
    button->setNormalImage(Sprite::create(normalFile));
    button->setPressedImage(Sprite::create(pressedFile));
    button->setCallback(std::move(callback));
    if (!button->init()) return nullptr;
    return button;
}

namespace {

// The images fill the button from its bottom-left corner.
Sprite* adopt(Node& button, Sprite*& slot, std::unique_ptr<Sprite> image) {
    if (slot) slot->removeFromParent();
    slot = nullptr;
    if (!image) return nullptr;
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    slot = button.add(std::move(image));
    return slot;
}

}  // namespace

void ImageButton::setNormalImage(std::unique_ptr<Sprite> image) {
    adopt(*this, normal_, std::move(image));
    setContentSize(normal_ ? normal_->contentSize() : Size{});
    showImages();
}

void ImageButton::setPressedImage(std::unique_ptr<Sprite> image) {
    adopt(*this, pressed_, std::move(image));
    showImages();
}

void ImageButton::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    showImages();
}

// Pressed shows the pressed image in place of the normal one (the normal one when there is
// no pressed image).
void ImageButton::showImages() {
    const bool showPressed = highlighted_ && pressed_;
    if (normal_) normal_->setVisible(!showPressed);
    if (pressed_) pressed_->setVisible(showPressed);
}

// A copy runs: the callback may replace itself.
void ImageButton::activate() {
    if (!enabled_ || !callback_) return;
    Callback callback = callback_;
    callback(this);
}

}  // namespace pf
