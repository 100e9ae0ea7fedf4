#pragma once

#include <memory>
#include <string>

#include "platform/core/Node.h"
#include "platform/render/BlendFunc.h"

namespace pf {

class Texture;

// A textured rectangle. Its content size is the image's size in pixels (1 pixel = 1 unit).
// A missing or broken image gives an empty sprite (size 0, draws nothing) and one
// "texture" log line naming the file.
class Sprite : public Node {
  public:
    Sprite();
    ~Sprite() override;
    static std::unique_ptr<Sprite> create(const std::string& file);
    static std::unique_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);

    // Shows another image file (through the texture cache); the content size follows it.
    void setTexture(const std::string& file);
    // Shows a texture directly (an animation frame, a canvas); the size follows it.
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The file shown: the one asked for (even when it could not be loaded), or the name of
    // the texture set directly (a frame's file name; empty for none).
    const std::string& file() const { return file_; }

    void setBlendFunc(BlendFunc b) {
        blend_ = b;
        drawingChanged();
    }
    BlendFunc blendFunc() const { return blend_; }
    // Draw the image upside down (canvas textures are stored bottom-up).
    void setFlippedY(bool f) {
        flippedY_ = f;
        drawingChanged();
    }
    bool isFlippedY() const { return flippedY_; }

    void draw(DrawList& out, const Affine& nodeToWorld) override;

  private:
    std::shared_ptr<Texture> texture_;
    std::string file_;
    BlendFunc blend_;
    bool flippedY_ = false;
};

}  // namespace pf
