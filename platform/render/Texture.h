#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/Image.h"
#include "platform/render/Outline.h"

namespace pf {

// An image the renderer can draw: its size, and its pixels (premultiplied RGBA8, rows top
// to bottom) until the backend uploads them. A canvas's texture is a render target: it has
// a size and no pixels; the backend owns its storage.
//
// Textures are shared (std::shared_ptr): the cache and every sprite showing it hold it.
// Each texture has a process-unique id that never repeats, so a backend can key its GPU
// objects by id and drop them when it learns the texture is gone (see releasedIds()).
class Texture {
  public:
    // Finds the image's outline too (one pass over its alpha).
    static std::shared_ptr<Texture> fromImage(const Image& straightAlpha, std::string name);
    // Takes pixels already premultiplied (see premultiply) without copying them, and their
    // outline, found where they were decoded (Outline::of).
    static std::shared_ptr<Texture> fromPremultiplied(Image&& premultiplied, std::string name,
                                                      Outline outline = {});
    // Premultiplies straight-alpha pixels in place. Touches nothing shared: worker threads
    // that decode images ahead do it, so that the frame thread only moves the pixels.
    static void premultiply(Image& image);
    static std::shared_ptr<Texture> renderTarget(int width, int height, std::string name);
    ~Texture();

    std::uint64_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    bool isRenderTarget() const { return renderTarget_; }
    // The polygon sprites of this image are drawn as; empty: the full quad.
    const Outline& outline() const { return outline_; }
    // Premultiplied pixels; empty for render targets. The backend takes them to upload.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t> takePixels() { return std::exchange(pixels_, {}); }
    // Gives an uploaded image its premultiplied pixels back, for a backend that lost its GPU
    // copy with the GL context. False (and nothing changed) for a render target or pixels of
    // another size.
    bool restorePixels(std::vector<std::uint8_t>&& premultiplied);

    // Ids of textures destroyed since the last call; the backend frees their GPU objects.
    static std::vector<std::uint64_t> takeReleasedIds();

  private:
    Texture() = default;
    std::uint64_t id_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool renderTarget_ = false;
    std::string name_;
    std::vector<std::uint8_t> pixels_;
    Outline outline_;
};

}  // namespace pf
