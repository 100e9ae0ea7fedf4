#pragma once

#include <memory>

#include "platform/io/Image.h"
#include "platform/render/DrawList.h"
#include "platform/render/WindowArea.h"

namespace pf {

// The backend interface: turns draw lists into pixels. The GL backend is in render/gl;
// NullRenderer draws nothing and reads back empty (transparent) images of the right size.
class Renderer {
  public:
    virtual ~Renderer() = default;
    // Window size in pixels for the frame about to be drawn (the window target's viewport).
    virtual void beginFrame(int pixelWidth, int pixelHeight) = 0;
    // Where the next frame's window target goes (pixels from the bottom-left), when it is
    // not the whole window: the rest of the window, the letterbox, is only cleared. Asked
    // before every frame; a renderer that draws nothing may ignore it.
    virtual void setWindowArea(const WindowArea& area) { (void)area; }
    // Also called outside beginFrame/endFrame (Director::flushRenderer) for canvas lists,
    // which set their own targets.
    virtual void render(const DrawList& list) = 0;
    virtual void endFrame() = 0;  // present
    // Reads a render target back as straight-alpha RGBA, rows top to bottom (upright).
    virtual Image readTarget(const Texture& target) = 0;
    // Reads the window's current frame as RGBA, upright, at pixel size.
    virtual Image readWindow() = 0;
    virtual size_t drawCallsLastFrame() const { return 0; }
    // The longest side a canvas may have; larger ones are not made. Without a driver to
    // ask, a bound that keeps a canvas's pixels under a quarter of a gigabyte.
    static constexpr int kLargestTargetSideWithoutDriver = 8192;
    virtual int largestTargetSide() const { return kLargestTargetSideWithoutDriver; }
};

class NullRenderer final : public Renderer {
  public:
    // Forgets the textures destroyed since the last frame, as a real backend frees them.
    void beginFrame(int, int) override;
    void render(const DrawList&) override {}
    void endFrame() override {}
    Image readTarget(const Texture& target) override;
    Image readWindow() override { return {}; }
};

}  // namespace pf
