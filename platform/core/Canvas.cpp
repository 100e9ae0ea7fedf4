#include "platform/core/Canvas.h"

#include <string>

#include "platform/core/Director.h"
#include "platform/core/Sprite.h"
#include "platform/io/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace pf {

Canvas::Canvas() = default;

Canvas::~Canvas() = default;

std::unique_ptr<Canvas> Canvas::create(int width, int height) {
    auto canvas = std::make_unique<Canvas>();
    const std::string name = "canvas " + std::to_string(width) + "x" + std::to_string(height);
    const int largest = hasDirector() ? director().renderer().largestTargetSide()
                                      : Renderer::kLargestTargetSideWithoutDriver;
    if (width > largest || height > largest) {
        logTagged(LogLevel::Error, "render",
                  "%s is larger than the renderer can draw into (%d on a side): not made",
                  name.c_str(), largest);
        width = 0;
        height = 0;
    }
    canvas->texture_ = Texture::renderTarget(width, height, name);
    const Size size(static_cast<float>(canvas->texture_->width()),
                    static_cast<float>(canvas->texture_->height()));
    canvas->setContentSize(size);
    auto sprite = Sprite::createWithTexture(canvas->texture_);
    // GL draws into the texture bottom row first; flipped, the sprite shows it upright.
    sprite->setFlippedY(true);
    sprite->setPosition(size.width / 2, size.height / 2);
    canvas->sprite_ = canvas->add(std::move(sprite));
    return canvas;
}

void Canvas::clear(Color4F color) {
    if (!hasDirector()) return;
    DrawList& pending = director().pendingDrawList();
    if (!drawing_) {
        pending.setTarget(texture_, contentSize().width, contentSize().height);
    }
    pending.clearTarget(color);
}

void Canvas::begin() {
    drawing_ = true;
    if (!hasDirector()) return;
    director().pendingDrawList().setTarget(texture_, contentSize().width, contentSize().height);
}

void Canvas::visitInto(Node& node) {
    if (!drawing_) begin();
    if (!hasDirector()) return;
    // World coordinates are canvas units: the canvas's bottom-left is the world origin.
    const Affine parentToWorld =
        node.parent() != nullptr ? node.parent()->nodeToWorldTransform() : Affine::identity();
    node.visit(director().pendingDrawList(), parentToWorld);
}

void Canvas::end() {
    drawing_ = false;
}

Image Canvas::readImage() {
    if (!hasDirector()) {
        return Image{
            texture_->width(), texture_->height(),
            std::vector<std::uint8_t>(Image::byteCount(texture_->width(), texture_->height()))};
    }
    if (!director().pendingDrawList().commands().empty()) director().flushRenderer();
    return director().renderer().readTarget(*texture_);
}

}  // namespace pf
