#pragma once

#include <memory>

#include "platform/base/Color.h"
#include "platform/core/Node.h"
#include "platform/io/Image.h"

namespace pf {

class Sprite;
class Texture;

// A render-to-texture canvas of width x height units (1 unit = 1 pixel). It shows its
// texture through a child sprite (sprite()), so adding the canvas to a scene shows what was
// drawn into it, centred on the canvas's position.
//
// Drawing into it: begin(), visitInto(node) for each tree to draw (with the nodes' own world
// transforms, as if the canvas's bottom-left were the world origin), end(). The commands
// are queued on the director's pending list; Director::flushRenderer() (or the next frame)
// carries them out. clear() queues a clear to a colour. readImage() reads the texture back
// upright (rows top to bottom) with straight alpha; without a GPU it is a transparent
// image of the canvas's size. A canvas larger than the renderer's largestTargetSide() is
// not made (one "render" line says so): it has no size, and it and a canvas the driver
// could not draw into read back as an empty image, so nothing takes them for a picture.
class Canvas : public Node {
  public:
    Canvas();
    ~Canvas() override;
    static std::unique_ptr<Canvas> create(int width, int height);

    void clear(Color4F color);
    void begin();
    void visitInto(Node& node);
    void end();
    Image readImage();

    Sprite* sprite() const { return sprite_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

  private:
    std::shared_ptr<Texture> texture_;
    Sprite* sprite_ = nullptr;  // child
    bool drawing_ = false;
};

}  // namespace pf
